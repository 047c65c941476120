#pragma once

#include <QProcess>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/engine_command.h"
#include "engine/gtp_channel.h"
#include "engine/gtp_reply_reader.h"

// The engine as a child process. Its standard output is collected into whole replies as Qt
// reports it readable; its exit, a crash, a pipe error or a reply beyond the reader's limit is
// the loss of the engine. Its standard error goes to the program's own. The engine ends with the
// program: the system kills it when the thread that started it ends, however that happens.
class CGtpProcess final : public QProcess, public GtpChannel {
 public:
  CGtpProcess();
  ~CGtpProcess() override;

  bool SendGtpCommand(std::string_view command) override;
  // With a reply timeout, an engine that gives no whole reply for that long after a command or
  // after its last reply is ended and lost.
  void WaitForEvent() override;
  void Poll() override;
  void Abandon() override;

  void SetReplyTimeout(std::optional<std::chrono::milliseconds> timeout) { m_timeout = timeout; }

 private:
  void OnOutput();
  void OnEnded();
  // Ends the engine and reports it lost.
  void Fail();

  CGtpReplyReader m_reader;
  // Replies and losses delivered, so that a wait knows when something came.
  uint64_t m_nEvents = 0;
  uint64_t m_nCommandsSent = 0;
  bool m_bLost = false;
  std::optional<std::chrono::milliseconds> m_timeout;
  std::chrono::steady_clock::time_point m_lastActivity = std::chrono::steady_clock::now();
};

// Starts the engine; nothing when its program cannot be started. With a reply timeout, waits
// for a reply (kavo-tool's) end after it.
std::unique_ptr<GtpChannel> StartGtpProcess(
    const EngineCommand& command,
    std::optional<std::chrono::milliseconds> replyTimeout = std::nullopt);
