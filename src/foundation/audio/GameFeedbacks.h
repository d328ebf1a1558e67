#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "foundation/audio/Feedback.h"
#include "foundation/singleton/AssetSingleton.h"

namespace julienne {

/// Every button's click feedback, by the button's type.
class GameFeedbacks final : public AssetSingleton<GameFeedbacks> {
public:
    NESTED_NAMED_ENUM(ButtonType, None = 0, Default = 1, Positive = 2, Negative = 3);

    struct ButtonFeedbackInfo {
        ButtonType type = ButtonType::Default;
        std::shared_ptr<Feedback> feedback;

        void Fields(Archive& archive) { archive("type", type)("feedback", feedback); }
    };

    /// Absent and null entries are allowed, and skipped.
    std::optional<std::vector<std::optional<ButtonFeedbackInfo>>> buttonFeedbackInfos;

    /// The first entry of the type, if it has a feedback.
    void PlayButtonFeedback(ButtonType type) const;

    void Fields(Archive& archive) override { archive("buttonFeedbackInfos", buttonFeedbackInfos); }
};

}  // namespace julienne
