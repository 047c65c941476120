#include "tool/arrange_plan.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>
#include <utility>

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

// The SGF files below the folder, sorted, so the order is the same on every file system.
// Nothing when the folder cannot be listed. Plain strings: a path object keeps its parts too,
// which a collection of 100,000 files would feel.
std::optional<std::vector<std::string>> SgfFilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) && IsSgfPath(it->path())) {
      files.push_back(it->path().string());
    }
  }
  if (ec) {
    return std::nullopt;
  }
  std::sort(files.begin(), files.end());
  return files;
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
    const fs::path output(job.output);
    const fs::path absolute = output.is_absolute() ? output : cwd / output;
    if (!seen.insert(absolute.lexically_normal().string()).second) {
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
      plan.jobs.push_back({input, OutputPath(path, path.filename(), outputs)});
      continue;
    }
    std::optional<std::vector<std::string>> files = SgfFilesBelow(input);
    if (!files) {
      plan.jobs.push_back({input, std::string(), ArrangeFailure::CannotRead});
      continue;
    }
    for (std::string& file : *files) {
      const fs::path path(file);
      std::string output = OutputPath(path, path.lexically_relative(input), outputs);
      plan.jobs.push_back({std::move(file), std::move(output)});
    }
  }
  MarkTakenOutputs(plan.jobs);
  return plan;
}
