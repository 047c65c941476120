#pragma once

#include <sys/types.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tool/arrange_plan.h"

// The identities (device and inode) of the input files, so that no output replaces one,
// whatever path leads to it. They are read once, by a walk of the inputs of its own, when the
// first output that already exists is met: a run into a fresh folder never pays for them.
class InputIdentities {
 public:
  InputIdentities(const std::vector<std::string>& inputs, const ArrangeOutputs& outputs)
      : m_inputs(inputs), m_outputs(outputs) {}

  // The path names an existing input file. Safe to call from many threads.
  bool IsInput(const std::string& path);

 private:
  const std::vector<std::string>& m_inputs;
  const ArrangeOutputs& m_outputs;
  std::once_flag m_read;
  std::vector<std::pair<dev_t, ino_t>> m_ids;  // sorted
};
