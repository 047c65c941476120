#include "tool/arrange_plan.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "document/file_io.h"
#include "tool/record_input.h"

namespace fs = std::filesystem;

namespace {

// The output of one input: `relative` is its path below the input folder (a file given by
// itself: its name).
std::string OutputPath(const fs::path& input, const fs::path& relative,
                       const ArrangeOutputs& outputs) {
  if (outputs.file) {
    return *outputs.file;
  }
  if (outputs.folder) {
    return (fs::path(*outputs.folder) / relative)
        .replace_extension(outputs.sgf ? ".sgf" : ".kvo")
        .string();
  }
  return fs::path(input).replace_extension(outputs.sgf ? ".arranged.sgf" : ".kvo").string();
}

// The output of a file found below a folder given with --out-dir: the folder's path joined
// with the file's relative path as the path library would, the extension (".sgf" in some
// case, which is how the file was found) replaced; built as text, since a plan of 100,000
// files feels every path object.
std::string FolderOutput(const std::string& folderPrefix, const std::string& relative, bool sgf) {
  std::string output = folderPrefix + relative;
  output.replace(output.size() - 4, 4, sgf ? ".sgf" : ".kvo");
  return output;
}

// A folder's path as the start of the paths below it.
std::string AsPrefix(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

// Whether the path is absolute and has no empty, "." or ".." part and no trailing separator:
// then it is its own lexically normal form.
bool IsPlainAbsolute(std::string_view path) {
  if (path.size() < 2 || path[0] != '/' || path[1] == '/' || path.back() == '/') {
    return false;
  }
  std::size_t start = 1;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) {
      end = path.size();
    }
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") {
      return false;
    }
    start = end + 1;
  }
  return true;
}

// What a folder holds for the plan, sorted by path so the order is the same on every file
// system: its SGF files, and the folders below it that cannot be listed, with the reason.
// Plain strings: a path object keeps its parts too, which a collection of 100,000 files would
// feel.
struct FolderEntry {
  std::string path;
  std::string unreadable;  // the reason, for a folder that cannot be listed
  friend bool operator<(const FolderEntry& a, const FolderEntry& b) { return a.path < b.path; }
};

// Nothing when the folder itself cannot be listed (the reason in `reason`). Links to folders
// are not followed, so a link cannot lead the search in a circle.
std::optional<std::vector<FolderEntry>> SgfFilesBelow(const fs::path& folder, std::string& reason) {
  std::vector<FolderEntry> entries;
  std::vector<fs::path> pending{folder};
  while (!pending.empty()) {
    const fs::path current = std::move(pending.back());
    pending.pop_back();
    std::error_code ec;
    fs::directory_iterator it(current, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      if (it->is_directory(typeError) && !it->is_symlink(typeError)) {
        pending.push_back(it->path());
      } else if (it->is_regular_file(typeError) && IsSgfPath(it->path())) {
        entries.push_back({it->path().string(), {}});
      }
    }
    if (ec) {
      const std::string why = DescribeFileError(FileError::System(ec.value()));
      if (current == folder) {
        reason = why;
        return std::nullopt;
      }
      entries.push_back({current.string(), why});
    }
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Marks every job whose output an earlier job already has. Paths are compared as written,
// made absolute and normal; the check against the input files themselves is made when the
// file is written.
void MarkTakenOutputs(std::vector<ArrangeJob>& jobs) {
  std::error_code ignored;
  const fs::path cwd = fs::current_path(ignored);
  std::unordered_set<std::string> seen;
  for (ArrangeJob& job : jobs) {
    if (job.failure != ArrangeFailure::None) {
      continue;
    }
    std::string key = !job.output.empty() && job.output[0] == '/'
                          ? job.output
                          : AsPrefix(cwd.string()) + job.output;
    if (!IsPlainAbsolute(key)) {
      key = fs::path(key).lexically_normal().string();
    }
    if (!seen.insert(std::move(key)).second) {
      job.failure = ArrangeFailure::OutputTaken;
    }
  }
}

}  // namespace

ArrangePlan PlanArrangement(const std::vector<std::string>& inputs, const ArrangeOutputs& outputs) {
  ArrangePlan plan;
  std::error_code ec;
  if (outputs.file && (inputs.size() != 1 || fs::is_directory(inputs.front(), ec))) {
    plan.error = "-o names the output of exactly one input file; use --out-dir for more";
    return plan;
  }
  for (const std::string& input : inputs) {
    if (!fs::is_directory(input, ec)) {
      const fs::path path(input);
      plan.jobs.push_back({input, OutputPath(path, path.filename(), outputs), {}, {}});
      continue;
    }
    std::string reason;
    std::optional<std::vector<FolderEntry>> entries = SgfFilesBelow(input, reason);
    if (!entries) {
      plan.jobs.push_back({input, std::string(), ArrangeFailure::CannotRead, reason});
      continue;
    }
    const std::string inputPrefix = AsPrefix(input);
    const std::string folderPrefix = outputs.folder ? AsPrefix(*outputs.folder) : std::string();
    for (FolderEntry& entry : *entries) {
      if (!entry.unreadable.empty()) {
        plan.jobs.push_back({std::move(entry.path), std::string(), ArrangeFailure::CannotRead,
                             std::move(entry.unreadable)});
        continue;
      }
      std::string& file = entry.path;
      std::string output;
      if (outputs.folder && file.starts_with(inputPrefix)) {
        output = FolderOutput(folderPrefix, file.substr(inputPrefix.size()), outputs.sgf);
      } else {
        const fs::path path(file);
        output = OutputPath(path, path.lexically_relative(input), outputs);
      }
      plan.jobs.push_back({std::move(file), std::move(output), {}, {}});
    }
  }
  MarkTakenOutputs(plan.jobs);
  return plan;
}
