/*
 * Shows the loading prompt when a PlayFab request starts, and answers the wallet's wish to upload
 * with a silent sync that passes `forceSync` on unchanged.
 */
#include "app/wiring/wiring.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "userdata/playfab/pf_bridge.h"
#include "userdata/playfab/playfab_syncer.h"
#include "userdata/wallet/user_wallet.h"

namespace Jorvane {

void WirePlayfab() {
  PF_Bridge::OnRequestStarted.Subscribe(DialogCanvasController::RequestPlayfabLoadingPrompt);
  UserWallet::OnUploadWanted.Subscribe([](UserWallet& wallet, bool forceSync) {
    PlayfabSyncer::SyncWallet(wallet, /*silent=*/true, forceSync);
  });
}

}  // namespace Jorvane
