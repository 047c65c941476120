#include "engine/gtp_process.h"

#include "engine/gtp_commands.h"

namespace {

// How long an idle engine may take to end after "quit" before it is killed.
constexpr int kQuitGraceMs = 2000;

}  // namespace

CGtpProcess::CGtpProcess() {
  setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(this, &QProcess::readyReadStandardOutput, this, [this] { OnOutput(); });
  connect(this, &QProcess::finished, this, [this] { OnEnded(); });
  connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error != QProcess::Timedout) {
      OnEnded();
    }
  });
}

CGtpProcess::~CGtpProcess() {
  disconnect(this, nullptr, this, nullptr);
  if (state() == QProcess::NotRunning) {
    return;
  }
  write(kQuitCommand.data(), static_cast<qint64>(kQuitCommand.size()));
  closeWriteChannel();
  if (!waitForFinished(kQuitGraceMs)) {
    Abandon();
  }
}

void CGtpProcess::Abandon() {
  disconnect(this, nullptr, this, nullptr);
  m_bLost = true;
  kill();
  waitForFinished();
}

bool CGtpProcess::SendGtpCommand(std::string_view command) {
  if (m_bLost || state() != QProcess::Running) {
    return false;
  }
  const auto size = static_cast<qint64>(command.size());
  return write(command.data(), size) == size;
}

void CGtpProcess::WaitForEvent() {
  const uint64_t before = m_nEvents;
  while (m_nEvents == before && !m_bLost) {
    if (!waitForReadyRead(-1)) {
      OnEnded();
    }
  }
}

void CGtpProcess::OnOutput() {
  m_reader.Feed(readAllStandardOutput().toStdString());
  while (std::optional<std::string> reply = m_reader.TakeReply()) {
    ++m_nEvents;
    if (m_onReply) {
      m_onReply(*reply);
    }
  }
}

void CGtpProcess::OnEnded() {
  if (m_bLost) {
    return;
  }
  // Replies written before the end still count.
  if (isOpen()) {
    OnOutput();
  }
  m_bLost = true;
  ++m_nEvents;
  if (m_onLost) {
    m_onLost();
  }
}

std::unique_ptr<GtpChannel> StartGtpProcess(const EngineCommand& command) {
  auto process = std::make_unique<CGtpProcess>();
  process->start(command.program, command.arguments);
  if (!process->waitForStarted(-1)) {
    return nullptr;
  }
  return process;
}
