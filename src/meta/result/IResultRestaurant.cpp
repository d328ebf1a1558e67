/*
 * Holds the one registered restaurant in a plain pointer that is not owned here.
 */
#include "meta/result/IResultRestaurant.h"

namespace julienne {
namespace {
IResultRestaurant* current = nullptr;
}  // namespace

IResultRestaurant* IResultRestaurant::Current() { return current; }
void IResultRestaurant::SetCurrent(IResultRestaurant* restaurant) { current = restaurant; }

}  // namespace julienne
