/*
 * Smooths the real frame time on each update and writes it to a label that is created on enable
 * and destroyed on disable.
 */
#include "publisher_sdk/analytics/fps_counter.h"

#include <fmt/core.h>

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace rimshot {
namespace {

constexpr float kShareOfScreenHeight = 0.02f;

}  // namespace

void FPSCounter::OnEnable() { label_ = Instantiate(GetPrefab("fps_label")).GetInChildren<Text>(); }

void FPSCounter::Update() {
  frameTime_.CountFrame();
  if (!label_ || frameTime_.seconds <= 0) return;
  // Width over aspect is the canvas height, so at an aspect of 0.5 the font is 4% of the width.
  label_->fontSize = Canvas::kWidth / Screen::Aspect() * kShareOfScreenHeight;
  // 0.02 s reads "20.0 ms (50 fps)".
  label_->text = fmt::format("{:.1f} ms ({:.0f} fps)", frameTime_.seconds * 1000, 1 / frameTime_.seconds);
}

void FPSCounter::OnDisable() {
  if (label_) Destroy(&label_->object().Root());
}

}  // namespace rimshot
