#pragma once

#include <sys/types.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tool/arrange_plan.h"

// The identities (device and inode) of the input files, so that no output replaces one,
// whatever path leads to it. They are read once, when the first output that already exists is
// met: a run into a fresh folder never pays for them.
class InputIdentities {
 public:
  explicit InputIdentities(const std::vector<ArrangeJob>& jobs) : m_jobs(jobs) {}

  // The path names an existing input file. Safe to call from many threads.
  bool IsInput(const std::string& path);

 private:
  const std::vector<ArrangeJob>& m_jobs;
  std::once_flag m_read;
  std::vector<std::pair<dev_t, ino_t>> m_ids;  // sorted
};
