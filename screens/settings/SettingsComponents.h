#pragma once
// Registers the settings and information tips' scene components by name.

namespace game {

/// Register the settings tip, the age notice, the privacy settings, the contact card, the rating
/// prompt with its star buttons, the advertising-identifier award and the shake hint.
void RegisterSettingsComponents();

}  // namespace game
