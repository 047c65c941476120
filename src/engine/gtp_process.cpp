#include "engine/gtp_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <vector>

#include "engine/gtp_commands.h"

namespace {

// How long an idle engine may take to end after "quit" before it is killed.
constexpr int kQuitGraceMs = 2000;

}  // namespace

CGtpProcess::CGtpProcess() {
  setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // In the child, before the engine's program starts: the system kills it when this thread of
  // ours ends, so a program stopped by a signal, or one that crashes, leaves no engine behind.
  const pid_t parent = ::getpid();
  setChildProcessModifier([parent] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
      ::_exit(127);  // the parent is gone already
    }
  });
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
  if (write(command.data(), size) != size) {
    return false;
  }
  ++m_nCommandsSent;
  m_lastActivity = std::chrono::steady_clock::now();
  return true;
}

void CGtpProcess::WaitForEvent() {
  const uint64_t before = m_nEvents;
  while (m_nEvents == before && !m_bLost) {
    int waitMs = -1;
    if (m_timeout) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          m_lastActivity + *m_timeout - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        Fail();
        return;
      }
      waitMs = static_cast<int>(std::min<int64_t>(left.count(), 60'000));
    }
    if (!waitForReadyRead(waitMs) && state() != QProcess::Running) {
      OnEnded();
    }
  }
}

void CGtpProcess::Poll() {
  while (!m_bLost && state() == QProcess::Running && waitForReadyRead(0)) {
  }
}

void CGtpProcess::OnOutput() {
  // Every reply of this piece came before the commands that its handling may send.
  const uint64_t sent = m_nCommandsSent;
  m_reader.Feed(readAllStandardOutput().toStdString());
  std::vector<std::string> replies;
  while (std::optional<std::string> reply = m_reader.TakeReply()) {
    replies.push_back(std::move(*reply));
  }
  for (const std::string& reply : replies) {
    if (m_bLost) {
      return;
    }
    ++m_nEvents;
    m_lastActivity = std::chrono::steady_clock::now();
    if (m_onReply) {
      m_onReply(reply, sent);
    }
  }
  if (m_reader.Overflowed() && !m_bLost) {
    Fail();
  }
}

void CGtpProcess::Fail() {
  const std::function<void()> onLost = m_onLost;
  Abandon();
  ++m_nEvents;
  if (onLost) {
    onLost();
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
  if (m_bLost) {
    return;
  }
  m_bLost = true;
  ++m_nEvents;
  if (m_onLost) {
    m_onLost();
  }
}

std::unique_ptr<GtpChannel> StartGtpProcess(const EngineCommand& command,
                                            std::optional<std::chrono::milliseconds> replyTimeout) {
  auto process = std::make_unique<CGtpProcess>();
  process->SetReplyTimeout(replyTimeout);
  process->start(command.program, command.arguments);
  if (!process->waitForStarted(-1)) {
    return nullptr;
  }
  return process;
}
