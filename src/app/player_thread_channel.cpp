/*
 * Lets the built-in player answer like a GTP engine without blocking the event loop. At most one
 * worker thread searches at a time, and replies, searched or immediate, are queued to this
 * object's own thread, where the counters change and the callback runs, so neither needs a lock.
 */
#include "app/player_thread_channel.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "document/client_doc.h"
#include "engine/gtp_vertex.h"

CPlayerThreadChannel::CPlayerThreadChannel(const CClientDoc& doc, const PlayerSettings& settings)
    : m_doc(doc), m_player(std::make_unique<KavoPlayer>(settings)) {}

CPlayerThreadChannel::~CPlayerThreadChannel() {
  // The worker uses the player and this object, and destroying a thread that is still joinable
  // would end the program.
  JoinSearch();
}

void CPlayerThreadChannel::JoinSearch() {
  if (m_search.joinable()) {
    m_search.join();
  }
}

bool CPlayerThreadChannel::SendGtpCommand(std::string_view command) {
  if (m_abandoned) {
    return false;
  }
  ++m_commandsSent;
  ++m_repliesDue;
  if (!command.starts_with("genmove")) {
    QMetaObject::invokeMethod(
        this, [this] { Reply("="); }, Qt::QueuedConnection);
    return true;
  }
  // The previous search must be over: it shares the player, and assigning to a joinable thread
  // terminates the program.
  JoinSearch();
  // The search judges its moves on the document, which the window's thread keeps changing.
  auto doc = std::make_shared<CClientDoc>(m_doc);
  m_search = std::thread([this, doc] {
    const PlayerMove move = m_player->ChooseMove(*doc, false);
    const std::string reply = move.pass
                                  ? std::string("= pass")
                                  : "= " + GtpVertex(move.point, LineCount(doc->GetBoardSize()));
    QMetaObject::invokeMethod(
        this, [this, reply] { Reply(reply); }, Qt::QueuedConnection);
  });
  return true;
}

void CPlayerThreadChannel::Reply(const std::string& reply) {
  --m_repliesDue;
  if (!m_abandoned && m_onReply) {
    m_onReply(reply, m_commandsSent);
  }
}

// Returns at once when no reply is due, as no event might ever come. With 2 due, it runs events
// until the count is no longer 2 or the channel is abandoned.
void CPlayerThreadChannel::WaitForEvent() {
  const uint64_t due = m_repliesDue;
  while (due > 0 && m_repliesDue == due && !m_abandoned) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}
