// A GTP engine for tests that answers from a script and records every byte it receives.
//
//   fake_gtp_engine LOG [SCRIPT]
//
// LOG receives the bytes read from standard input, exactly, before each command is answered.
// SCRIPT is a JSON array of answers, each {"to": WORD, "steps": [...]}; a command takes the
// first unused answer whose WORD is its own first word. The steps run in order:
//   {"send": TEXT}       writes TEXT to standard output
//   {"pause_ms": N}      sleeps N milliseconds (a reply that arrives in pieces)
//   {"wait_for": PATH}   waits until the file PATH exists (a test holds the engine back)
//   {"crash": true}      kills the process with SIGKILL
//   {"exit": CODE}       ends the process with CODE, without a reply
//   {"flood": TEXT}      writes TEXT over and over until the pipe is closed or the engine is
//                        killed; with "started": PATH it makes that file after the first TEXT
//   {"hang": true}       answers nothing and reads nothing more, until it is killed
//   {"pid_to": PATH}     writes the engine's process id into the file PATH (a test checks that
//                        the engine is gone)
// A command without a scripted answer gets "= \n\n"; "genmove" then plays the first free
// vertex from A1 up, by its own record of plays and undos, or passes on a full board. "quit" is
// answered, then the engine ends.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Answer {
  std::string to;
  nlohmann::json steps;
  bool used = false;
};

std::vector<Answer> LoadScript(const char* path) {
  std::vector<Answer> answers;
  std::ifstream in(path);
  for (const auto& entry : nlohmann::json::parse(in)) {
    answers.push_back({entry.at("to").get<std::string>(), entry.at("steps"), false});
  }
  return answers;
}

void Send(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void RunSteps(const nlohmann::json& steps) {
  for (const auto& step : steps) {
    if (step.contains("send")) {
      Send(step["send"].get<std::string>());
    } else if (step.contains("pause_ms")) {
      std::this_thread::sleep_for(std::chrono::milliseconds(step["pause_ms"].get<int>()));
    } else if (step.contains("wait_for")) {
      while (!std::filesystem::exists(step["wait_for"].get<std::string>())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    } else if (step.contains("crash")) {
      kill(getpid(), SIGKILL);
    } else if (step.contains("exit")) {
      std::exit(step["exit"].get<int>());
    } else if (step.contains("flood")) {
      const std::string text = step["flood"].get<std::string>();
      for (bool first = true;; first = false) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
          std::exit(0);
        }
        if (first && step.contains("started")) {
          std::ofstream(step["started"].get<std::string>()).put('\n');
        }
      }
    } else if (step.contains("hang")) {
      for (;;) {
        pause();
      }
    } else if (step.contains("pid_to")) {
      std::ofstream(step["pid_to"].get<std::string>()) << getpid();
    }
  }
}

// The engine's own board, enough to play on free points.
class FakeBoard {
 public:
  void Command(const std::vector<std::string>& words) {
    if (words[0] == "boardsize" && words.size() > 1) {
      m_size = std::stoi(words[1]);
      m_moves.clear();
    } else if (words[0] == "clear_board") {
      m_moves.clear();
    } else if (words[0] == "play" && words.size() > 2) {
      m_moves.push_back(words[2]);
    } else if (words[0] == "undo" && !m_moves.empty()) {
      m_moves.pop_back();
    }
  }

  std::string Generate() {
    for (int row = 1; row <= m_size; ++row) {
      for (int x = 1; x <= m_size; ++x) {
        const char letter = static_cast<char>(x <= 8 ? 'A' + x - 1 : 'A' + x);
        const std::string vertex = letter + std::to_string(row);
        if (std::find(m_moves.begin(), m_moves.end(), vertex) == m_moves.end()) {
          m_moves.push_back(vertex);
          return vertex;
        }
      }
    }
    return "PASS";
  }

 private:
  int m_size = 19;
  std::vector<std::string> m_moves;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fake_gtp_engine LOG [SCRIPT]\n";
    return 2;
  }
  std::ofstream log(argv[1], std::ios::binary | std::ios::app);
  std::vector<Answer> answers = argc > 2 ? LoadScript(argv[2]) : std::vector<Answer>{};
  FakeBoard board;
  std::string pending;
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
      return 0;
    }
    log.write(buffer, count);
    log.flush();
    pending.append(buffer, static_cast<std::size_t>(count));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::vector<std::string> words = Words(pending.substr(0, end));
      pending.erase(0, end + 1);
      if (words.empty()) {
        continue;
      }
      board.Command(words);
      bool scripted = false;
      for (Answer& answer : answers) {
        if (!answer.used && answer.to == words[0]) {
          answer.used = true;
          scripted = true;
          RunSteps(answer.steps);
          break;
        }
      }
      if (!scripted) {
        Send(words[0] == "genmove" ? "= " + board.Generate() + "\n\n" : "= \n\n");
      }
      if (words[0] == "quit") {
        return 0;
      }
    }
  }
}
