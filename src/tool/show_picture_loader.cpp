#include <dlfcn.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "tool/exit_status.h"
#include "tool/show_picture.h"

namespace {

namespace fs = std::filesystem;

// Beside the program (its build folder), else where it is installed, from the program's folder;
// nothing when the program's own path is unknown.
std::optional<std::string> ModulePath() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !program.is_absolute()) {
    return std::nullopt;
  }
  const fs::path beside = program.parent_path() / "kavo-pictures.so";
  if (fs::exists(beside, ec)) {
    return beside.string();
  }
  return (program.parent_path() / KAVO_PICTURES_FROM_PROGRAM).lexically_normal().string();
}

}  // namespace

int WriteShowPictures(const CClientPlay& play, const ShowOptions& options, std::ostream& err) {
  const std::optional<std::string> path = ModulePath();
  // Kept loaded to the end: Qt's own objects in it live as long as the program.
  void* module = path ? ::dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
  void* entry = module != nullptr ? ::dlsym(module, kShowPicturesEntry) : nullptr;
  if (entry == nullptr) {
    const char* reason = path ? ::dlerror() : nullptr;
    err << "kavo-tool show: pictures cannot be drawn: "
        << (reason != nullptr ? reason : "the program's own folder is unknown") << '\n';
    return kFileFailure;
  }
  return reinterpret_cast<ShowPicturesEntry*>(entry)(play, options, err);
}
