#pragma once

namespace julienne::Cleavix {

/// Which hull class an ingredient builds from its mesh. Only `FastHull` yields pieces from an ordinary cut.
enum class HullType { FastHull = 0, LegacyHull = 1, FastHullTest = 2 };

}  // namespace julienne::Cleavix
