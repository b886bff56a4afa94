/*
 * Filters log lines and hands those that pass to the installed sink, or to standard error when
 * none is set. Write is the common way out: the assert and exception helpers end there, so one
 * filter covers them. Switch, filter and sink live in a single shared state. LogCapture puts its
 * own sink in and the earlier one back, so overlapping captures must end in reverse order of their
 * start.
 */
#include "engine/core/Log.hpp"

#include <iostream>
#include <mutex>

namespace engine {
namespace {
struct LogState {
  bool enabled = true;
  LogType filter = LogType::Log;
  Log::Sink sink;
  std::mutex mutex;
  // Held while a line is written, so workers and the main thread never write into one sink at
  // once; recursive because a sink may itself log.
  std::recursive_mutex writing;
};
LogState& State() {
  static LogState s;
  return s;
}
void DefaultSink(LogType type, const std::string& text) {
  std::string shown = TerminalText(text);
  // Continuation lines are indented under their entry; trailing line breaks add nothing.
  while (!shown.empty() && shown.back() == '\n') shown.pop_back();
  // The step of 3 skips the line break and the two inserted spaces, landing on the next original
  // character. Empty lines are therefore found too: "a\n\nb" becomes "a\n  \n  b".
  for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 3)) shown.insert(at + 1, "  ");
  std::cerr << "[" << LogTypeName(type) << "] " << shown << '\n';
}
}  // namespace

std::string TerminalText(const std::string& text) {
  // The rich-text tags the game writes into its texts: <color=..>, <size=..>, <b>, <i> and their ends.
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i + 1);
      if (close != std::string::npos) {
        std::string body = text.substr(i + 1, close - i - 1);
        if (!body.empty() && body[0] == '/') body.erase(0, 1);
        const std::string name = body.substr(0, body.find('='));
        const bool valued = name.size() < body.size();
        // "<color=red>" and "</b>" are dropped, while "<b=1>" stays because b and i take no value.
        // For anything else only the '<' is copied and the scan resumes right after it, so "<<b>"
        // yields "<".
        if (((name == "color" || name == "size") && (valued || body.size() == name.size())) ||
            ((name == "b" || name == "i") && !valued)) {
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

const char* LogTypeName(LogType t) {
  switch (t) {
    case LogType::Error: return "error";
    case LogType::Assert: return "assert";
    case LogType::Warning: return "warning";
    case LogType::Log: return "log";
    case LogType::Exception: return "exception";
  }
  return "log";
}

bool Log::IsAllowed(LogType type) {
  auto& s = State();
  if (!s.enabled) return false;
  // Exception has the highest code, so the comparison below would drop it under any lower filter.
  if (type == LogType::Exception || s.filter == LogType::Exception) return true;
  // With the filter at Warning (2), Error (0) and Assert (1) pass and Log (3) is dropped.
  return static_cast<int>(type) <= static_cast<int>(s.filter);
}

void Log::Write(LogType type, const std::string& text) {
  if (!IsAllowed(type)) return;
  auto& s = State();
  Sink sink;
  {
    std::lock_guard lock(s.mutex);
    // The copy lets the sink run without this non-recursive mutex held, so a sink may log or call
    // SetSink without locking itself out.
    sink = s.sink;
  }
  std::lock_guard write(s.writing);
  if (sink) sink(type, text);
  else DefaultSink(type, text);
}

void Log::Assert(bool condition, const std::string& text) {
  if (!condition) Write(LogType::Assert, text);
}

void Log::Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }

void Log::Exception(std::exception_ptr e) {
  try {
    // A null pointer throws nothing, so nothing is logged.
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Exception(ex);
  } catch (...) {
    Write(LogType::Exception, "unknown exception");
  }
}

void Log::SetEnabled(bool on) { State().enabled = on; }
bool Log::Enabled() { return State().enabled; }
void Log::SetFilter(LogType least) { State().filter = least; }
LogType Log::Filter() { return State().filter; }

Log::Sink Log::SetSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // After the swap the parameter holds the previous sink; an empty one stands for the default
  // output.
  std::swap(s.sink, sink);
  return sink;
}

// An installed sink stays in place; only the switch and the filter go back.
void Log::ResetDefaults() {
  auto& s = State();
  s.enabled = true;
  s.filter = LogType::Log;
}

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogType t, const std::string& text) { entries_.push_back({t, text}); });
}
LogCapture::~LogCapture() { Log::SetSink(previous_); }

int LogCapture::Count(LogType type) const {
  int n = 0;
  for (auto& e : entries_) n += e.type == type;
  return n;
}
bool LogCapture::Contains(const std::string& fragment) const {
  for (auto& e : entries_)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
