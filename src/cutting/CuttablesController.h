#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace julienne {

class Cuttable;

/// The registry of the level's loose food.
class CuttablesController {
public:
    /// The live list, in order of registration. Copy it before a loop that makes or registers pieces.
    static const std::vector<Ref<Cuttable>>& Cuttables();

    static void Register(Cuttable* cuttable);
    static void Unregister(Cuttable* cuttable);
    static void Initialize() { Clear(); }
    static void Clear();
};

}  // namespace julienne
