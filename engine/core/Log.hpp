// The engine logger: one switch, one least-severity filter, replaceable sinks.
#pragma once
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Codes as the game's settings store them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType t);

// A log text as the terminal shows it: rich-text tags taken out (the logged text keeps them).
std::string TerminalText(const std::string& text);

class Log {
 public:
  using Sink = std::function<void(LogType, const std::string&)>;

  static void Info(const std::string& text) { Write(LogType::Log, text); }
  static void Warning(const std::string& text) { Write(LogType::Warning, text); }
  static void Error(const std::string& text) { Write(LogType::Error, text); }
  static void Assert(bool condition, const std::string& text);
  static void Exception(const std::exception& e);
  static void Exception(std::exception_ptr e);
  static void Write(LogType type, const std::string& text);

  // Same rule as the phone engine: exceptions always pass while enabled; a filter
  // of Exception passes everything; otherwise codes up to the filter pass.
  static bool IsAllowed(LogType type);
  static void SetEnabled(bool on);
  static bool Enabled();
  static void SetFilter(LogType least);
  static LogType Filter();

  // Replaces the output (standard error by default); returns the previous sink.
  static Sink SetSink(Sink sink);
  static void ResetDefaults();
};

// Collects every log line while alive; restores the previous sink afterwards.
class LogCapture {
 public:
  struct Entry {
    LogType type;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  int Count(LogType type) const;
  bool Contains(const std::string& fragment) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  Log::Sink previous_;
};

// Runs f at one of the frame's callback boundaries: an exception is logged and goes no further.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace engine
