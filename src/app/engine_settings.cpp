/*
 * Translates an EngineChoice for its two uses: PlayerSettingsOf for Kavo's own player,
 * EngineChoiceText for a GTP program. QueryEngineIdentity starts such a program, sends both
 * questions at once and waits until two replies are in or the engine is lost.
 */
#include "app/engine_settings.h"

#include <QFileInfo>
#include <vector>

#include "engine/command_words.h"
#include "engine/gtp_process.h"

namespace {

// The text of a reply after its "= ", or nothing for an error or no reply.
std::optional<QString> Answer(const std::string& reply) {
  if (reply.empty() || reply.front() != '=') {
    return std::nullopt;
  }
  // "= GNU Go" loses its first character and then the blanks around it, leaving "GNU Go".
  return QString::fromUtf8(reply.substr(1)).trimmed();
}

}  // namespace

PlayerSettings PlayerSettingsOf(const EngineChoice& choice) {
  PlayerSettings settings;
  settings.level = choice.playerLevel;
  // With 0 the player settings keep their own default for playouts.
  if (choice.playouts > 0) {
    settings.playouts = choice.playouts;
  }
  settings.threads = choice.threads;
  settings.komi = choice.komi;
  return settings;
}

bool IsGnuGo(const QString& program) {
  // Only the last part of the path counts: /usr/games/gnugo matches, gnugo-old does not.
  return QFileInfo(program.trimmed()).fileName() == QStringLiteral("gnugo");
}

QString EngineChoiceText(const EngineChoice& choice) {
  // Only the program is quoted, so a blank in its path does not split it; the arguments stay bare
  // to be split into words.
  QString text = QString::fromStdString(QuotedCommandWord(choice.program.trimmed().toStdString()));
  if (!choice.arguments.trimmed().isEmpty()) {
    text += ' ' + choice.arguments.trimmed();
  }
  if (IsGnuGo(choice.program)) {
    text += QStringLiteral(" --level %1").arg(choice.level);
  }
  return text;
}

std::optional<EngineIdentity> QueryEngineIdentity(const EngineCommand& command,
                                                  std::chrono::milliseconds timeout) {
  std::unique_ptr<GtpChannel> engine = StartGtpProcess(command, timeout);
  if (!engine) {
    return std::nullopt;
  }
  std::vector<std::string> replies;
  bool lost = false;
  engine->m_onReply = [&replies](const std::string& reply, uint64_t) { replies.push_back(reply); };
  engine->m_onLost = [&lost] { lost = true; };
  if (!engine->SendGtpCommand("name\n") || !engine->SendGtpCommand("version\n")) {
    return std::nullopt;
  }
  while (replies.size() < 2 && !lost) {
    engine->WaitForEvent();
  }
  // The handlers refer to locals that are destroyed before engine, which was declared first, so
  // they are taken off here.
  engine->m_onReply = nullptr;
  engine->m_onLost = nullptr;
  // Counts replies rather than testing lost: an engine that quits after answering both still
  // counts.
  if (replies.size() < 2) {
    return std::nullopt;
  }
  const std::optional<QString> name = Answer(replies[0]);
  const std::optional<QString> version = Answer(replies[1]);
  // The name is required; a failed version only leaves that field empty.
  if (!name) {
    return std::nullopt;
  }
  return EngineIdentity{*name, version.value_or(QString())};
}
