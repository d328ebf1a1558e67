/*
 * Keeps an icon's kind and verdict and switches its two marks, either of which may be unset.
 */
#include "stations/fridge/RibbonIngredientIcon.h"

#include "engine/scene/Node.h"

namespace julienne {

// Clears both marks, so a reused icon carries nothing over; the cross stays hidden until
// TryShowForbidden.
void RibbonIngredientIcon::Init(julienne::IngredientType type, bool isCorrect) {
    _type = type;
    _isCorrect = isCorrect;
    if (Node* mark = forbiddenMark) mark->SetActive(false);
    HideReadyIndicator();
}

void RibbonIngredientIcon::TryShowForbidden() {
    if (Node* mark = forbiddenMark) mark->SetActive(!_isCorrect);
}

void RibbonIngredientIcon::ShowReadyIndicator() {
    _isReady = true;
    if (Node* mark = readyMark) mark->SetActive(true);
}

void RibbonIngredientIcon::HideReadyIndicator() {
    _isReady = false;
    if (Node* mark = readyMark) mark->SetActive(false);
}

}  // namespace julienne
