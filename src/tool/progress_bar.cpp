#include "tool/progress_bar.h"

#include <string>

namespace {

constexpr std::size_t kWidth = 40;

}  // namespace

void ProgressBar::Draw(std::size_t done) {
  const std::size_t filled = m_total == 0 ? kWidth : done * kWidth / m_total;
  m_out << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << done
        << '/' << m_total << " files" << std::flush;
}

void ProgressBar::Clear() {
  // Carriage return, then erase to the end of the line.
  m_out << "\r\x1b[K" << std::flush;
}
