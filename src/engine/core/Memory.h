#pragma once

namespace julienne {

/// The main memory that the process has freed, which the allocator may keep for later instead of giving it back.
class Memory {
public:
    /// Sets the allocator up for a long run: large blocks, such as a texture's pixels, go back to the system when
    /// freed instead of staying in its heap. Run by the engine at its start.
    static void Configure();
    /// Gives freed memory back to the system at the end of a frame, once what this frame destroyed is gone: the first
    /// light one from this on, within half a second. It costs that frame one to eight milliseconds of processor time:
    /// for a moment such as a level's change.
    static void ReturnFreedAtFrameEnd();
    /// Whether `ReturnFreedAtFrameEnd` was asked for and has not been done yet.
    static bool IsReturnPending();
    /// Run by the engine after a frame's destructions.
    static void EndFrame();
    /// Gives freed memory back now, which stands for a pending `ReturnFreedAtFrameEnd` too.
    static void ReturnFreed();
};

}  // namespace julienne
