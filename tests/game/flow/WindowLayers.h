/*
 * Builds a canvas, a safe area that fills it, and under that one filling child for each name in
 * WindowLayer::LayerList, so windows have parents to be shown under.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "framework/windows/WindowManager.h"

namespace kerbside {

/// The least of the scene that windows need.
inline void AddWindowLayers() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& safeArea = GameObject::Create("SafeArea", &canvas);
    safeArea.AddComponent<RectTransform>().FillParent();
    for (const std::string_view layer : WindowLayer::LayerList) {
        GameObject::Create(std::string(layer), &safeArea).AddComponent<RectTransform>().FillParent();
    }
}

}  // namespace kerbside
