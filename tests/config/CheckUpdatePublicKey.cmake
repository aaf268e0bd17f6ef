# cmake -DCORVELLA_UPDATE_PUBLIC_KEY=TEXT -P CheckUpdatePublicKey.cmake
# Applies the configure-time check of the update key to TEXT, as configuring the project would.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/UpdatePublicKey.cmake)
corvella_check_update_public_key("${CORVELLA_UPDATE_PUBLIC_KEY}")
