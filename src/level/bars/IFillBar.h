#pragma once

namespace julienne {

/// A fill bar as the timing bars drive it: the user interface's progress bar offers it.
class IFillBar {
public:
    virtual ~IFillBar() = default;
    /// Clamped to the bar's own fill limits, which must be 0 and 1 for a timing segment to match its cursor.
    virtual void UpdateFill(float factor, bool immediately) = 0;
};

}  // namespace julienne
