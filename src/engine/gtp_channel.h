#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The line to a GTP engine. Commands go out one line at a time; the engine's replies come back
// later, each whole, through m_onReply, in the order they arrived, each with the number of
// commands written before it arrived: a reply can only answer one of those. When the engine can
// no longer be read (it exited, crashed, failed, wrote more than a reply may hold, or, where a
// time limit is set, kept a command waiting too long), it is ended, m_onLost is called once and
// nothing follows. Destroying the channel quits the engine: "quit" is sent and the engine given
// a moment to end.
class GtpChannel {
 public:
  virtual ~GtpChannel() = default;

  // Writes the command; false when the engine cannot take it.
  virtual bool SendGtpCommand(std::string_view command) = 0;
  // Blocks until at least one reply or the loss has been delivered, for callers without an
  // event loop (kavo-tool, tests). Returns at once after the loss.
  virtual void WaitForEvent() = 0;
  // Delivers what the engine has written so far, without waiting, so that it arrives before
  // the next command is sent: for callers without an event loop, where output waits unread
  // between turns. A channel whose events come on their own has nothing to do here.
  virtual void Poll() {}
  // Ends the engine at once, while it works on a command whose reply no longer matters, or
  // after it has misbehaved. Nothing is delivered afterwards.
  virtual void Abandon() = 0;

  std::function<void(const std::string& reply, uint64_t commandsSent)> m_onReply;
  std::function<void()> m_onLost;
};
