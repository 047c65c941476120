#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "tool/exit_status.h"
#include "tool/show_picture.h"

namespace {

namespace fs = std::filesystem;

// Beside the program (its build folder), else where it is installed, from the program's folder.
std::string ModulePath() {
  std::error_code ec;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ec).parent_path();
  const fs::path beside = folder / "kavo-pictures.so";
  if (fs::exists(beside, ec)) {
    return beside.string();
  }
  return (folder / KAVO_PICTURES_FROM_PROGRAM).lexically_normal().string();
}

}  // namespace

int WriteShowPictures(const CClientPlay& play, const ShowOptions& options, std::ostream& err) {
  // Kept loaded to the end: Qt's own objects in it live as long as the program.
  void* module = ::dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module != nullptr ? ::dlsym(module, kShowPicturesEntry) : nullptr;
  if (entry == nullptr) {
    err << "kavo-tool show: pictures cannot be drawn: " << ::dlerror() << '\n';
    return kFileFailure;
  }
  return reinterpret_cast<ShowPicturesEntry*>(entry)(play, options, err);
}
