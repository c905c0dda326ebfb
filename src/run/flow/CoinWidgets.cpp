/*
 * Shows coins being earned in two independent ways. One widget scatters icons from a source and
 * flies them to a holder, where each is destroyed. The other counts the label up to the saved
 * number of coins, one step per delay, and punches its icon whenever a burst sprite arrives. The
 * label reads the saved record each time, so it is the record and not the event's value that
 * decides where counting ends.
 */
#include "run/flow/CoinWidgets.h"

#include "core/save/BaseData.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/text/Numbers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/widgets/SpriteBurstSpawner.h"
#include "run/flow/Coins.h"

namespace Brackenmill::UI::Widgets {

using engine::Ease;
using engine::SceneObject;
using engine::Vec3;
namespace tween = engine::tween;

namespace {
// When not every object is shown, 57 coins make 5 icons and fewer than 10 make none.
constexpr int COINS_PER_ICON = 10;
}

void UIObjectInstantiator::Describe(engine::TypeInfo<UIObjectInstantiator>& type) {
    type.Field("m_UIHolder", &UIObjectInstantiator::m_UIHolder);
    type.Field("m_Instanciator", &UIObjectInstantiator::m_Instanciator);
    type.Field("m_ObjectInstantiator", &UIObjectInstantiator::m_ObjectInstantiator);
    type.Field("m_ObjectTemplate", &UIObjectInstantiator::m_ObjectTemplate);
}

void CoinInstantiator::Describe(engine::TypeInfo<CoinInstantiator>& type) {
    type.Base<UIObjectInstantiator>();
    type.Field("m_ExplosionRadius", &CoinInstantiator::m_ExplosionRadius);
    type.Field("m_DisplayEveryObject", &CoinInstantiator::m_DisplayEveryObject);
    type.Field("m_MaxObjectDisplayed", &CoinInstantiator::m_MaxObjectDisplayed);
}

void CoinInstantiator::InstantiateObject(int objectNumber, engine::Ref<SceneObject> parentObject) {
    // Moved first, since this object is the source when no parent object is given.
    m_ObjectInstantiator->SetPosition(m_Instanciator->Position());
    const SceneObject& source = parentObject ? *parentObject : *m_ObjectInstantiator;
    Vec3 start = source.Position();
    // An object with a RectTransform is taken to be in screen space already; one in the world is
    // projected through the main camera.
    if (!source.GetComponent<engine::RectTransform>()) start = engine::Camera::Main()->WorldToScreenPoint(start);

    const int count =
        m_DisplayEveryObject ? objectNumber : std::min(m_MaxObjectDisplayed, objectNumber / COINS_PER_ICON);
    for (int i = 0; i < count; ++i) {
        ObjectAnimation(engine::Instantiate(*m_ObjectTemplate, {.parent = m_UIHolder->Parent(),
                                                                .position = start,
                                                                .rotation = m_ObjectTemplate->Rotation()}),
                        i);
    }
}

void CoinInstantiator::ObjectAnimation(SceneObject& coin, int index) const {
    // Any whole number serves as an angle, and the squared radius keeps most coins near the middle.
    const auto angle = static_cast<float>(GetRandomRadius());
    const auto radius = static_cast<float>(ClampRadius());
    // The square drops the radius's sign, and the degree factor merely scales the result down: a
    // radius of 50 gives 2500 * 0.01745, an offset of about 44.
    const Vec3 offset = Vec3(std::cos(angle), std::sin(angle), 0) * engine::DEG_TO_RAD * radius * radius;

    coin.SetLocalScale({});
    tween::Scale(coin, 2, 1).Eased(Ease::OutElastic);
    tween::Scale(coin, 1, 1).Eased(Ease::OutElastic).Delayed(0.6f);
    tween::Move(coin, coin.Position() + offset, 0.3f).Eased(Ease::OutExpo);
    // Each icon leaves 0.02 seconds after the one before, so they arrive as a stream: number 10
    // sets off at 0.2 and lands at 1.2 seconds. The icon belongs to this animation, which destroys
    // it on landing.
    tween::Move(coin, m_UIHolder->Position(), 1).Eased(Ease::InOutCirc).Delayed(index * 0.02f).WhenCompleted([&coin] {
        engine::Destroy(coin);
    });
}

int CoinInstantiator::GetRandomRadius() {
    return engine::Random().Range(0, 360);
}

int CoinInstantiator::ClampRadius() const {
    return engine::Random().Range(-m_ExplosionRadius, m_ExplosionRadius);
}

void CoinText::Describe(engine::TypeInfo<CoinText>& type) {
    type.Field("m_CoinImage", &CoinText::m_CoinImage);
    type.Field("m_WaitingTimeBeforeUpdateCoin", &CoinText::m_WaitingTimeBeforeUpdateCoin);
    type.Field("m_UpdateCoinDelay", &CoinText::m_UpdateCoinDelay);
    type.Field("m_SpriteBurstSpawner", &CoinText::m_SpriteBurstSpawner);
}

void CoinText::Start() {
    // Kept as the icon's resting size, to which UIAnimation returns it before each punch.
    m_Scale = m_CoinImage->Object().LocalScale();
    m_SpriteBurstSpawner->OnSpriteReachedDestination.Subscribe(this, &CoinText::UIAnimation);
    m_Text = GetComponent<engine::Label>();
    m_Text->SetText("");
    // The event's argument is ignored; UpdateValue looks the total up in the record once the wait
    // is over.
    GameTemplate::Coins::onChanged.Subscribe(this, [this](int) { UpdateValueAfter(m_WaitingTimeBeforeUpdateCoin); });
    // By then the game manager has loaded the record.
    Invoke("LoadCoins", 0.01f, [this] { LoadCoins(); });
}

void CoinText::LoadCoins() {
    m_Text->SetText(std::to_string(SaveSystem::BaseData::Instance().coins));
}

void CoinText::UpdateValueAfter(float delay) {
    Invoke("UpdateValue", delay, [this] { UpdateValue(); });
}

void CoinText::UpdateValue() {
    const auto shown = engine::TryParseNumber<int>(m_Text->Text());
    // Ends the chain. Text that is no number, or a total that has been reached or has dropped, is
    // replaced by the saved value at once: spending from 100 to 60 jumps, with no counting down.
    if (!shown || *shown >= SaveSystem::BaseData::Instance().coins) return LoadCoins();
    // From 97 to 100 the label shows 98, 99 and 100, each a delay apart; one more call then finds
    // nothing left to add and stops.
    m_Text->SetText(std::to_string(*shown + 1));
    UpdateValueAfter(m_UpdateCoinDelay);
}

void CoinText::UIAnimation() {
    SceneObject& icon = m_CoinImage->Object();
    // Sprites can arrive faster than the 0.2 seconds of a punch. Without the reset, the next punch
    // would start from a half-swollen icon, and its size would drift.
    icon.SetLocalScale(m_Scale);
    tween::Kill(icon);
    tween::PunchScale(icon, m_Scale * 0.8f, 0.2f);
}

}  // namespace Brackenmill::UI::Widgets
