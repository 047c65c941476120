/*
 * Looks a path's device and inode up in a sorted list that is filled on the first call whose path
 * exists.
 */
#include "tool/input_identities.h"

#include <sys/stat.h>

#include <algorithm>

bool InputIdentities::IsInput(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return false;
  }
  // Other callers wait here until the list is filled and sorted. After that it is only read, so
  // the search needs no lock.
  std::call_once(m_read, [this] {
    ArrangePlan plan(m_inputs, m_outputs);
    ArrangeJob job;
    while (plan.Next(job)) {
      struct stat input {};
      if (::stat(job.input.c_str(), &input) == 0) {
        m_ids.emplace_back(input.st_dev, input.st_ino);
      }
    }
    std::sort(m_ids.begin(), m_ids.end());
  });
  return std::binary_search(m_ids.begin(), m_ids.end(), std::make_pair(info.st_dev, info.st_ino));
}
