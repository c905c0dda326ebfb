#pragma once

namespace Brackenmill::GameTemplate {

/// How the template's screen manager shows coins being earned.
class ICoinAnimation {
public:
    virtual ~ICoinAnimation() = default;

    /// Credits the coins, too.
    virtual void Play(int amountToEarn) = 0;
    virtual void IncreaseCoinCount(int amountToEarn) = 0;
    virtual void SetCoinText(double amount) = 0;
};

}  // namespace Brackenmill::GameTemplate
