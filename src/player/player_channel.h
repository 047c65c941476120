#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/gtp_channel.h"
#include "player/kavo_player.h"

class CClientDoc;

// Kavo's player behind the line that the engine turn drives, so that play against the engine
// can be play against it: every command is answered at once, and "genmove" by the player's move
// for the document's next move, whatever colour the turn asks for (the player knows the
// sequence). The turn judges the move without the conversion, so none is proposed; a pass is
// "= pass". Replies wait until the caller takes them (WaitForEvent, Poll), as a process's do.
class PlayerGtpChannel : public GtpChannel {
 public:
  PlayerGtpChannel(CClientDoc& doc, const PlayerSettings& settings);

  bool SendGtpCommand(std::string_view command) override;
  void WaitForEvent() override { Deliver(); }
  void Poll() override { Deliver(); }
  void Abandon() override { m_abandoned = true; }

 private:
  void Deliver();

  CClientDoc& m_doc;
  KavoPlayer m_player;
  std::deque<std::string> m_replies;
  uint64_t m_commandsSent = 0;
  bool m_abandoned = false;
};
