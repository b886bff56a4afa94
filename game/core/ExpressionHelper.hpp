// Arithmetic expressions from text: numbers, + - * / %, unary signs, parentheses and the
// functions abs, sqrt, min, max, pow.
#pragma once
#include <memory>
#include <string>

namespace game {

class Expression {
 public:
  virtual ~Expression() = default;
  virtual double Evaluate() const = 0;
};

class ExpressionHelper {
 public:
  // Null, with two error lines (the text, then the error), when the text does not parse.
  static std::shared_ptr<Expression> TryEvaluate(const std::string& expressionStr);
};

}  // namespace game
