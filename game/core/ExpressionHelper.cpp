/*
 * Parses arithmetic text by recursive descent into a tree of closures that can be evaluated as
 * often as wanted. Precedence is the call chain: a sum is made of products, a product of unary
 * terms, and a unary term of a number, call or parenthesis, all moving one shared cursor. The
 * finished tree keeps no reference to the text, so it may outlive it. A parse error is thrown from
 * deep in the recursion and becomes null in TryEvaluate.
 */
#include "game/core/ExpressionHelper.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "game/core/Log.hpp"

namespace game {
namespace {
class Node final : public Expression {
 public:
  explicit Node(std::function<double()> f) : f_(std::move(f)) {}
  double Evaluate() const override { return f_(); }

 private:
  std::function<double()> f_;
};
using Ptr = std::shared_ptr<Expression>;

Ptr Make(std::function<double()> f) { return std::make_shared<Node>(std::move(f)); }

class Parser {
 public:
  explicit Parser(const std::string& s) : s_(s) {}
  Ptr Parse() {
    Ptr e = Sum();
    Skip();
    // Text left over after a full sum is an error: "1 2" stops at the 2 and reports position 2.
    if (i_ != s_.size()) Fail("unexpected '" + std::string(1, s_[i_]) + "'");
    return e;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) {
    throw std::invalid_argument(why + " at position " + std::to_string(i_));
  }
  void Skip() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  bool Eat(char c) {
    Skip();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  static Ptr Binary(Ptr l, Ptr r, double (*op)(double, double)) {
    return Make([l, r, op] { return op(l->Evaluate(), r->Evaluate()); });
  }
  // Looping instead of recursing on the right makes operators group from the left: "8-3-2" is
  // (8-3)-2 = 3.
  Ptr Sum() {
    Ptr left = Product();
    while (true) {
      if (Eat('+')) left = Binary(left, Product(), [](double x, double y) { return x + y; });
      else if (Eat('-')) left = Binary(left, Product(), [](double x, double y) { return x - y; });
      else return left;
    }
  }
  Ptr Product() {
    Ptr left = Unary();
    while (true) {
      if (Eat('*')) left = Binary(left, Unary(), [](double x, double y) { return x * y; });
      else if (Eat('/')) left = Binary(left, Unary(), [](double x, double y) { return x / y; });
      else if (Eat('%')) left = Binary(left, Unary(), [](double x, double y) { return std::fmod(x, y); });
      else return left;
    }
  }
  Ptr Unary() {
    if (Eat('-')) {
      // Recursion allows stacked signs: "--2" is 2.
      Ptr e = Unary();
      return Make([e] { return -e->Evaluate(); });
    }
    if (Eat('+')) return Unary();
    return Primary();
  }
  Ptr Primary() {
    Skip();
    if (Eat('(')) {
      Ptr e = Sum();
      if (!Eat(')')) Fail("missing ')'");
      return e;
    }
    if (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.')) {
      double v = 0;
      // from_chars ignores the locale and accepts exponents, so "1e3" is 1000; a lone "." passes
      // the test above and fails here.
      auto r = std::from_chars(s_.data() + i_, s_.data() + s_.size(), v);
      if (r.ec != std::errc{}) Fail("bad number");
      i_ = static_cast<size_t>(r.ptr - s_.data());
      return Make([v] { return v; });
    }
    size_t start = i_;
    while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_;
    const std::string name = s_.substr(start, i_ - start);
    if (name.empty()) Fail(i_ < s_.size() ? "unexpected '" + std::string(1, s_[i_]) + "'" : "unexpected end");
    if (!Eat('(')) Fail("missing '(' after " + name);
    std::vector<Ptr> args;
    // An empty list such as "min()" skips the loop and is left for the count check to refuse.
    if (!Eat(')')) {
      do args.push_back(Sum());
      while (Eat(','));
      if (!Eat(')')) Fail("missing ')'");
    }
    // Must run before args is indexed below; Fail throws, so a wrong count never reaches args[0].
    auto need = [&](size_t n) {
      if (args.size() != n) Fail(name + " takes " + std::to_string(n) + " argument(s)");
    };
    if (name == "abs") { need(1); return Make([a = args[0]] { return std::fabs(a->Evaluate()); }); }
    if (name == "sqrt") { need(1); return Make([a = args[0]] { return std::sqrt(a->Evaluate()); }); }
    if (name == "min") { need(2); return Make([a = args[0], b = args[1]] { return std::fmin(a->Evaluate(), b->Evaluate()); }); }
    if (name == "max") { need(2); return Make([a = args[0], b = args[1]] { return std::fmax(a->Evaluate(), b->Evaluate()); }); }
    if (name == "pow") { need(2); return Make([a = args[0], b = args[1]] { return std::pow(a->Evaluate(), b->Evaluate()); }); }
    Fail("unknown function " + name);
  }

  // Held by reference, so the string must live until Parse returns.
  const std::string& s_;
  size_t i_ = 0;
};
}  // namespace

std::shared_ptr<Expression> ExpressionHelper::TryEvaluate(const std::string& expressionStr) {
  try {
    return Parser(expressionStr).Parse();
  } catch (const std::exception& e) {
    Log::Error(expressionStr);
    Log::Error(e);
    return nullptr;
  }
}

}  // namespace game
