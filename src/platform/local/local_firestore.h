#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/local/backend.h"
#include "platform/sdk/firestore.h"

namespace Jorvane::local {

// Serves the document at PATH from "firestore/PATH.json". What the app writes is kept with the
// service's state, and from then on takes the place of the served document.
class LocalFirestore final : public sdk::Firestore, public Tracked {
 public:
  explicit LocalFirestore(std::shared_ptr<Backend> backend);

  Task<sdk::DocumentSnapshot> Get(std::string documentPath) override;
  Task<std::vector<sdk::DocumentSnapshot>> Query(std::string collectionPath, Json equalTo) override;
  Task<> Write(std::string documentPath, Json fields, sdk::WriteMode mode) override;

  Task<> TerminateAsync() override;
  // The device keeps nothing: every read goes to the server.
  Task<> ClearPersistenceAsync() override { return {}; }

 private:
  enum class Kind { Document, Collection };

  // Reaches the server, which checks the path and the user.
  Task<> Call(std::string_view call, Kind kind, std::string path, Json args);
  Json Fields(const std::string& documentPath) const;
  std::set<std::string> DocumentIds(const std::string& collectionPath) const;

  std::shared_ptr<Backend> backend_;
  std::shared_ptr<Json> written_;  // fields by path
  bool terminated_ = false;
};

}  // namespace Jorvane::local
