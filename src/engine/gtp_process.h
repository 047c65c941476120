#pragma once

#include <QProcess>
#include <cstdint>
#include <memory>

#include "engine/engine_command.h"
#include "engine/gtp_channel.h"
#include "engine/gtp_reply_reader.h"

// The engine as a child process. Its standard output is collected into whole replies as Qt
// reports it readable; its exit, a crash or a pipe error is the loss of the engine. Its
// standard error goes to the program's own.
class CGtpProcess final : public QProcess, public GtpChannel {
 public:
  CGtpProcess();
  ~CGtpProcess() override;

  bool SendGtpCommand(std::string_view command) override;
  void WaitForEvent() override;
  void Abandon() override;

 private:
  void OnOutput();
  void OnEnded();

  CGtpReplyReader m_reader;
  // Replies and losses delivered, so that a wait knows when something came.
  uint64_t m_nEvents = 0;
  bool m_bLost = false;
};

// Starts the engine; nothing when its program cannot be started.
std::unique_ptr<GtpChannel> StartGtpProcess(const EngineCommand& command);
