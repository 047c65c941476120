#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <thread>

#include "engine/gtp_channel.h"
#include "player/kavo_player.h"

class CClientDoc;

// Kavo's player behind the line that the engine turn drives, for the window: "genmove" is
// searched on a worker thread, on a copy of the document taken when it is asked, and its reply
// comes back on the window's thread, so that the window stays responsive while the player
// thinks. Every other command is answered "=" at once, after it was sent, as a process's
// reply would come.
class CPlayerThreadChannel : public QObject, public GtpChannel {
 public:
  CPlayerThreadChannel(const CClientDoc& doc, const PlayerSettings& settings);
  // Waits for a search still running; its move is dropped.
  ~CPlayerThreadChannel() override;
  CPlayerThreadChannel(const CPlayerThreadChannel&) = delete;
  CPlayerThreadChannel& operator=(const CPlayerThreadChannel&) = delete;

  bool SendGtpCommand(std::string_view command) override;
  void WaitForEvent() override;
  void Abandon() override { m_abandoned = true; }

 private:
  // Delivered on the window's thread.
  void Reply(const std::string& reply);
  void JoinSearch();

  const CClientDoc& m_doc;
  // Used by one search at a time, on the worker thread.
  std::unique_ptr<KavoPlayer> m_player;
  std::thread m_search;
  uint64_t m_commandsSent = 0;
  uint64_t m_repliesDue = 0;
  bool m_abandoned = false;
};
