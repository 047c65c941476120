#include <dlfcn.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "files/file_io.h"
#include "support/file_names.h"
#include "tool/exit_status.h"
#include "tool/output_paths.h"
#include "tool/picture_module.h"
#include "tool/show_picture.h"
#include "tool/tool_messages.h"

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

// The module's entry; nothing, after naming the reason on err, when it cannot be loaded.
DrawPicturesEntry* LoadModule(std::ostream& err) {
  const std::optional<std::string> path = ModulePath();
  // Kept loaded to the end: Qt's own objects in it live as long as the program.
  void* module = path ? ::dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
  void* entry = module != nullptr ? ::dlsym(module, kDrawPicturesEntry) : nullptr;
  if (entry == nullptr) {
    const char* reason = path ? ::dlerror() : nullptr;
    err << "kavo-tool show: pictures cannot be drawn: "
        << (reason != nullptr ? reason : "the program's own folder is unknown") << '\n';
  }
  return reinterpret_cast<DrawPicturesEntry*>(entry);
}

// Why the picture file may not be written; nothing when it may.
std::optional<std::string> Refusal(const std::string& path, const ShowOptions& options) {
  if (IsSameFile(path, options.input)) {
    return ShownFileName(path) + " is the input file, which is never overwritten";
  }
  if (!options.force && PathExists(path)) {
    return ExistingOutputText(path, "give --force to replace it");
  }
  return std::nullopt;
}

}  // namespace

// Each picture is written in the format of its option, whatever its name's extension, and each
// is looked at just before it is written: the PNG file may be the SVG file's name.
int WriteShowPictures(const CClientPlay& play, const ShowOptions& options, std::ostream& err) {
  DrawPicturesEntry* draw = LoadModule(err);
  if (draw == nullptr) {
    return kFileFailure;
  }
  std::vector<std::string> paths;
  std::vector<PictureRequest> requests;
  for (const auto& [path, format] : {std::pair{options.pngPath, PictureFormat::Png},
                                     std::pair{options.svgPath, PictureFormat::Svg}}) {
    if (path) {
      paths.push_back(*path);
      requests.push_back({format, options.pngWidth});
    }
  }
  std::vector<std::vector<uint8_t>> files;
  draw(DescribeScene(play), requests, files);
  int status = 0;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    FileError error;
    if (const std::optional<std::string> refusal = Refusal(paths[i], options)) {
      err << "kavo-tool show: " << *refusal << '\n';
      status = kFileFailure;
    } else if (!WriteFileAtomically(paths[i], files.at(i), {.replace = options.force}, &error)) {
      err << "kavo-tool show: " << ShownFileName(paths[i]) << ": " << DescribeFileError(error)
          << '\n';
      status = kFileFailure;
    }
  }
  return status;
}
