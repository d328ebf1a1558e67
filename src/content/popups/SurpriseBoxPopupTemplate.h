#pragma once

namespace julienne::content {

inline constexpr const char* kSurpriseBoxPopup = "Popup.SurpriseBox";

/// The surprise box: the wrapped gift, its reward's preview, a claim button for a video and a late skip button.
void RegisterSurpriseBoxPopup();

}  // namespace julienne::content
