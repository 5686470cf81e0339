#pragma once
// The file of --record: a play script of what the player does, headed by how to replay it
// (the platform and the settings the game started with).

#include "runner/script_recorder.h"

#include <fstream>
#include <memory>
#include <string>

namespace app {

class RecordFile {
  public:
    // Opens the file and writes its head; false (with errno set) when it cannot be written.
    bool open(const std::string& path, const std::string& dataDir, const std::string& platform);
    runner::ScriptRecorder* recorder() { return recorder_.get(); }

  private:
    std::ofstream out_;
    std::unique_ptr<runner::ScriptRecorder> recorder_;
};

} // namespace app
