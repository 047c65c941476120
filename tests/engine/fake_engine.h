#pragma once

#include <QString>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/engine_command.h"
#include "engine/gtp_process.h"

// The fake GTP engine of the test tree (fake_gtp_engine.cpp) for one test: the script it answers
// from and the log of what it received, both in the test's folder.
class FakeEngine {
 public:
  explicit FakeEngine(const std::filesystem::path& folder)
      : m_log((folder / "engine.log").string()), m_script((folder / "script.json").string()) {
    Script({});
  }

  // The answers, each made by Answer below, for the next start of the engine.
  void Script(const std::vector<nlohmann::json>& answers) const {
    std::ofstream(m_script) << nlohmann::json(answers).dump();
  }

  // Every byte the engine has received so far, over all its starts.
  std::string Log() const {
    std::ifstream in(m_log, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  QString Command() const {
    return QString(R"("%1" "%2" "%3")")
        .arg(KAVO_FAKE_GTP_ENGINE, QString::fromStdString(m_log), QString::fromStdString(m_script));
  }

  std::function<std::unique_ptr<GtpChannel>()> Starter() const {
    return [command = Command()] { return StartGtpProcess(ParseEngineCommand(command)); };
  }

 private:
  std::string m_log;
  std::string m_script;
};

// An answer to the next command named `to`: its steps in order, each an object such as
// {{"send", "= C3\n\n"}} (see fake_gtp_engine.cpp).
inline nlohmann::json Answer(const std::string& to, const std::vector<nlohmann::json>& steps) {
  nlohmann::json answer = nlohmann::json::object();
  answer["to"] = to;
  answer["steps"] = steps;
  return answer;
}

// An answer that is one piece of text.
inline nlohmann::json Reply(const std::string& to, const std::string& text) {
  nlohmann::json send = nlohmann::json::object();
  send["send"] = text;
  return Answer(to, {send});
}
