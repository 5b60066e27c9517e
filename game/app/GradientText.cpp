/*
 * Sets the gradient when enabled and clears it when disabled; an object without a Text is left
 * alone.
 */
#include "game/app/GradientText.h"

#include "engine/ui/Text.h"

void GradientText::OnEnable() { Refresh(); }

void GradientText::OnDisable() {
    if (auto* text = GetComponent<engine::Text>()) text->ClearGradient();
}

void GradientText::Refresh() {
    if (auto* text = GetComponent<engine::Text>()) text->SetGradient(colorTop, colorBottom);
}
