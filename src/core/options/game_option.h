#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Jorvane {

// A value that the player can change in a settings sheet.
template <typename T>
class IGameOption {
 public:
  virtual ~IGameOption() = default;

  virtual std::string GetName() const = 0;
  virtual T GetDefaultValue() const = 0;
  virtual void SaveValue(T value) = 0;
  virtual T LoadValue() const = 0;
};

// An option that is one of a few texts.
class IGameOptionList : public IGameOption<std::string> {
 public:
  // In the order shown.
  virtual std::vector<std::string> GetListOptions() const = 0;
};

// An option that lives only in memory, for a row whose value is stored elsewhere.
template <typename T>
class GameOptionGeneric final : public IGameOption<T> {
 public:
  GameOptionGeneric(T defaultValue, T currentValue, std::string name)
      : defaultValue_(std::move(defaultValue)),
        currentValue_(std::move(currentValue)),
        name_(std::move(name)) {}

  std::string GetName() const override { return name_; }
  T GetDefaultValue() const override { return defaultValue_; }
  void SaveValue(T value) override { currentValue_ = std::move(value); }
  T LoadValue() const override { return currentValue_; }

 private:
  T defaultValue_;
  T currentValue_;
  std::string name_;
};

}  // namespace Jorvane
