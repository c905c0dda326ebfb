/*
 * Answers the game's Java calls from tables of named C++ functions instead of a Java runtime.
 * `OpenClass` and `OpenPlayerClass` build small graphs of `Object`s, whose members give a fixed
 * value, give another `Object` or run an action on the bridge. Calls and field reads alike pass
 * through `Object::Call`, which records them before looking the member up. A button pressed in a
 * message dialog travels back to the scene object whose name the helper's `Initialize` stored, so
 * that call has to come first.
 */
#include "standins/JavaBridgeStandIn.h"

#include <map>

#include "services/native/AndroidNative.h"
#include "standins/Placeholders.h"

namespace standins {

using Tarnwell::sdk::JavaArguments;
using Tarnwell::sdk::JavaHandle;
using Tarnwell::sdk::JavaValue;

namespace {

using Member = std::function<JavaValue(const JavaArguments&)>;
using Members = std::map<std::string, Member>;

// The value is captured once, so a member that gives a handle hands out the same Java object on
// each call.
Member Gives(JavaValue value = {}) {
    return [value](const JavaArguments&) { return value; };
}

Member Does(std::function<void(const JavaArguments&)> action) {
    return [action](const JavaArguments& arguments) {
        action(arguments);
        return JavaValue();
    };
}

template <class T>
std::string TextOf(const T& value) {
    // Numbers, booleans and strings are recorded as they are; anything else, such as a handle, has
    // no text of its own and shows as "object".
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return fmt::to_string(value);
    } else {
        return "object";
    }
}

void Dismiss(engine::Ref<PlaceholderDialog> dialog) {
    if (dialog) engine::DestroyNow(dialog->Object());
}

/// A dialog of the same kind that is still open gives way.
void Replace(engine::Ref<PlaceholderDialog>& dialog, const JavaArguments& arguments) {
    // The texts are read before the old dialog goes, so an argument that is not a string throws
    // from `std::get` and leaves that dialog open.
    std::vector<std::string> texts;
    for (const JavaValue& argument : arguments) texts.push_back(std::get<std::string>(argument));
    Dismiss(dialog);
    dialog = PlaceholderDialog::Show("dialog");
    dialog->SetTexts(texts);
}

}  // namespace

/// A Java object made of a table of members.
class JavaBridgeStandIn::Object final : public Tarnwell::sdk::JavaObject {
public:
    Object(JavaBridgeStandIn& bridge, Members members) : m_Bridge(bridge), m_Members(std::move(members)) {}

    static JavaHandle Make(JavaBridgeStandIn& bridge, Members members) {
        return std::make_shared<Object>(bridge, std::move(members));
    }

    JavaValue Call(const std::string& method, const JavaArguments& arguments) override {
        // Joins the method and its arguments with bars: ShareText with "a" and 2 becomes
        // "ShareText|a|2". It is recorded ahead of both checks below, so calls that throw show up
        // as well.
        std::string call = method;
        for (const JavaValue& argument : arguments) {
            call += "|" + std::visit([](const auto& value) { return TextOf(value); }, argument);
        }
        m_Bridge->Record(call);

        const auto member = m_Members.find(method);
        if (member == m_Members.end()) throw std::runtime_error("No such Java member: " + method);
        if (m_Bridge->m_Condition == Condition::Failing) throw std::runtime_error("Java call failed: " + method);
        return member->second(arguments);
    }

    // Fields and methods share one table, so reading a field is recorded and can fail just like a
    // call without arguments.
    JavaValue GetField(const std::string& field) override { return Call(field, {}); }

private:
    engine::Ref<JavaBridgeStandIn> m_Bridge;
    Members m_Members;
};

JavaHandle JavaBridgeStandIn::OpenClass(const std::string& name) {
    if (name == Tarnwell::MobileToolkit::Native::Android::AndroidNative::PLUGIN_PACKAGE) return MakeHelperClass();
    if (name == "android.content.Context") return Object::Make(*this, {{"VIBRATOR_SERVICE", Gives("vibrator")}});
    throw std::runtime_error("No such Java class: " + name);
}

JavaHandle JavaBridgeStandIn::OpenPlayerClass() {
    const JavaHandle vibrator = Object::Make(*this, {{"hasVibrator", Gives(true)}, {"vibrate", Gives()}});
    const JavaHandle context = Object::Make(*this, {{"getSystemService", Gives(vibrator)}});
    // The vibrator can be reached from the activity or through its application context, and both
    // ways end at the same object.
    const JavaHandle activity =
        Object::Make(*this, {{"getSystemService", Gives(vibrator)}, {"getApplicationContext", Gives(context)}});
    return Object::Make(*this, {{"currentActivity", Gives(activity)}});
}

JavaHandle JavaBridgeStandIn::MakeHelperClass() {
    const JavaHandle sharing = Object::Make(*this, {{"GetShareImageName", Gives("share.jpg")}, {"ShareText", Gives()}});
    const JavaHandle notifications = Object::Make(
        *this,
        {{"CreateNotificationChannel", Gives()}, {"CreateNotification", Gives()}, {"CancelNotification", Gives()}});
    const JavaHandle instance = Object::Make(*this, {{"Dialogs", Gives(MakeDialogs())},
                                                     {"SocialSharing", Gives(sharing)},
                                                     {"LocalNotifications", Gives(notifications)}});

    // Called without arguments, `at` throws and the stored name stays as it was.
    const Member initialize =
        Does([this](const JavaArguments& arguments) { m_CallbackObject = std::get<std::string>(arguments.at(0)); });
    return Object::Make(*this, {{"Initialize", initialize}, {"Instance", Gives(instance)}});
}

JavaHandle JavaBridgeStandIn::MakeDialogs() {
    const Member message = Does([this](const JavaArguments& texts) { ShowMessage(texts); });
    const Member showLoader = Does([this](const JavaArguments& texts) { Replace(m_Loader, texts); });
    const Member hideLoader = Does([this](const JavaArguments&) { Dismiss(m_Loader); });
    // A rate prompt that is still open is kept and the new request ignored, whereas messages and
    // loaders replace theirs.
    const Member rate = Does([this](const JavaArguments&) {
        if (!m_RatePrompt) m_RatePrompt = PlaceholderDialog::Show("rate_dialog");
    });
    return Object::Make(*this, {{"DisplayOneButtonDialog", message},
                                {"DisplayTwoButtonDialog", message},
                                {"DisplayThreeButtonDialog", message},
                                {"DisplayLoaderDialog", showLoader},
                                {"HideLoaderDialog", hideLoader},
                                {"DisplayRateDialog", rate}});
}

void JavaBridgeStandIn::ShowMessage(const JavaArguments& texts) {
    Replace(m_Message, texts);
    // `Replace` has just stored a new dialog, so the subscription has to follow it. The receiver
    // is looked up only when the answer is delivered, and without one the answer is dropped. The
    // second button arrives as the text "1".
    m_Message->OnAnswered.Subscribe(this, [this](int index) {
        Answer([this, index] {
            if (const auto receiver = engine::FindObject(m_CallbackObject)) {
                receiver->SendMessage("DialogCallback", std::to_string(index));
            }
        });
    });
}

}  // namespace standins
