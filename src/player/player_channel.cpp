/*
 * Answers the commands of the engine turn from the player in the same process: sending only queues
 * a reply, and the queue is handed over in order later.
 */
#include "player/player_channel.h"

#include "document/client_doc.h"
#include "engine/gtp_vertex.h"

PlayerGtpChannel::PlayerGtpChannel(CClientDoc& doc, const PlayerSettings& settings)
    : m_doc(doc), m_player(settings) {}

bool PlayerGtpChannel::SendGtpCommand(std::string_view command) {
  if (m_abandoned) {
    return false;
  }
  ++m_commandsSent;
  if (!command.starts_with("genmove")) {
    m_replies.emplace_back("=");
    return true;
  }
  const PlayerMove move = m_player.ChooseMove(m_doc, false);
  m_replies.push_back(move.pass ? std::string("= pass")
                                : "= " + GtpVertex(move.point, LineCount(m_doc.GetBoardSize())));
  return true;
}

void PlayerGtpChannel::Deliver() {
  while (!m_replies.empty() && !m_abandoned && m_onReply) {
    // The reply leaves the queue before the callback runs, so a command sent from inside it can
    // queue safely behind.
    const std::string reply = std::move(m_replies.front());
    m_replies.pop_front();
    m_onReply(reply, m_commandsSent);
  }
}
