#pragma once

#include <cstddef>
#include <ostream>

// A one-line progress bar for a terminal, redrawn in place.
class ProgressBar {
 public:
  ProgressBar(std::ostream& out, std::size_t total) : m_out(out), m_total(total) {}

  void Draw(std::size_t done);
  // Wipes the line, so what follows starts on a clean one.
  void Clear();

 private:
  std::ostream& m_out;
  std::size_t m_total;
};
