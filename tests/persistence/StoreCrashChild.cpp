// store_crash_child <db path>: writes numbered batches into the store until it is killed,
// printing each number once its batch has closed. Batch k carries on from the stored one.
#include <cstdio>
#include <string>

#include "persistence/SqliteKeyValueStore.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: store_crash_child <db path>\n");
    return 2;
  }
  SqliteKeyValueStore store(argv[1]);
  if (!store.ok()) return 3;
  for (int k = store.GetInt("n") + 1;; ++k) {
    {
      KeyValueStore::Batch batch(store);
      store.SetInt("n", k);
      for (int i = 0; i < 25; ++i) store.SetInt("a_" + std::to_string(i), k * 31 + i);
      store.SetString("s", "run-" + std::to_string(k));
      store.SetFloat("f", static_cast<float>(k) * 0.5f);
      store.SetBool("odd", k % 2 == 1);
      store.SetInt("neg", -k);
    }
    if (!store.ok()) return 4;
    std::printf("%d\n", k);
    std::fflush(stdout);
  }
}
