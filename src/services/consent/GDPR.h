#pragma once

#include "engine/base/Event.h"

/// Coordinates the player's consent to ads and analytics. The answers themselves are in the toolkit's profile.
namespace Tarnwell::MobileToolkit::GDPR {

using ConsentCallback = void (*)();

/// After the manage-data panel has stored new answers.
inline engine::Event<> OnConsentChanged;

/// Runs `callback` once, when the player accepts. One that is already waiting is not added again.
void AddConsentCallback(ConsentCallback callback);
/// Opens the consent panel and queues `callback` while consent is still to be asked; otherwise runs it at once.
void AskConsentIfNeeded(ConsentCallback callback = nullptr);
/// Opens the manage-data panel.
void ChangeGDPRSettings();
/// Has the services erase what they know. The stored answers stay.
void ForgetUser();

// For the two panels.
void InvokeConsentCallbacks();
void InvokeChangeSettingsCallbacks();

}  // namespace Tarnwell::MobileToolkit::GDPR
