/*
 * Builds a one-line summary of the stored progress and appends it to a file whenever it has
 * changed. Note is called both before a store write and after a frame, and the last line written
 * decides whether a new one is due. The file descriptor belongs to the report from construction to
 * destruction.
 */
#include "playtest/progress_report.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/asset.h"
#include "framework/variables/variable.h"
#include "presentation/currency/counting.h"
#include "presentation/currency/ui_currency_node.h"
#include "progression/skins/customize_node.h"
#include "progression/skins/customize_settings.h"

namespace rimshot {
namespace {

std::string Progress() {
  std::string line = "level " + std::to_string(GetAsset<IntegerVariable>("levelN").Value());
  line += " gems " + std::to_string(StoredAmount(UICurrencyNode::kBalanceKey)) + " skins";
  const auto& marks = GetAsset<CustomizeSettings>("catalogue").customizeSkins;
  for (int mark = 0; mark < std::ssize(marks); ++mark) {
    for (const CustomizeSkinsType& page : marks[mark].types) {
      for (const CustomizeSkin& skin : page.skins) {
        // A skin is named by its mark's index and its own prefsIndex, as in "0_4"; other states
        // leave it out.
        if (CustomizeNode::GetSkinState(mark, skin.prefsIndex) == 1)
          line += " " + std::to_string(mark) + "_" + std::to_string(skin.prefsIndex);
      }
    }
  }
  return line;
}

}  // namespace

// Appending keeps the lines of earlier runs, so one file can span several processes.
ProgressReport::ProgressReport(const std::string& path)
    : file_(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
  if (file_ < 0) throw std::runtime_error(path + " cannot be written: " + std::strerror(errno));
}

ProgressReport::~ProgressReport() { close(file_); }

void ProgressReport::Note(bool shown) {
  // When gems go from 10 to 20, a "stored" line comes first and a "shown" line follows at the end
  // of the frame; later calls write nothing until the progress changes again.
  std::string progress = Progress();
  // Once stored, the same progress is shown at the end of the frame.
  if (progress == last_ && (lastShown_ || !shown)) return;
  const std::string line = (shown ? "shown " : "stored ") + progress + "\n";
  // Unbuffered, so that nothing written is still in this process when it is killed.
  if (write(file_, line.data(), line.size()) != std::ssize(line))
    throw std::runtime_error(std::string("the progress report cannot be written: ") + std::strerror(errno));
  // Remembered only after the whole line was written, so a failed write does not count as
  // reported.
  last_ = std::move(progress);
  lastShown_ = shown;
}

}  // namespace rimshot
