#pragma once

#include <string>

#include "engine/core/component.h"

namespace rimshot {

class Text;
class VideoPlayer;

/// The box in the menu that plays a promoted app's video. Its own object has the video player and the button.
class PyxPromoBox : public Behaviour {
 public:
  static void Describe(Type<PyxPromoBox>& type);

  /// The box appears only once there is a video that plays.
  void Show();
  void Hide();
  void Click();
  void OnVideoPlayerError(VideoPlayer& source, const std::string& message);

  Ref<GameObject> box;
  Ref<GameObject> replaces;  // hidden for as long as the box shows
  Ref<Text> titleText, buttonText;
  Ref<VideoPlayer> videoPlayer;

 private:
  void Awake() override { init(); }

  void init();
  void SetShown(bool shown);
  Routine ShowNextFrame();
};

}  // namespace rimshot
