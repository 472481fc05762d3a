# Sourced by scripts/fuzz and scripts/fuzz_campaign, from the repository's top.
# No allocation stacks and a 16 MB quarantine: a page run allocates a lot, and
# these make it about 1.7 times faster under ASan. A use after free within a
# run is still caught; a finding is replayed with the defaults for its stacks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=16}

# What a target reads: its seeds (fuzz/corpus/<name without "fuzz_">), its
# dictionary (the console words for command lines, the script words for
# everything that reads a script) and its longest input. A "_production"
# target is its base target over the production limits: the base's seeds and
# dictionary, shorter inputs. `limits` are the bounds of every run of it: a
# run that takes 10 s or 2 GB is a finding.
settings() {
  local base=${1%_production}
  seeds="fuzz/corpus/${base#fuzz_}"
  dict=fuzz/dict/script.dict
  [ "$base" != fuzz_console ] || dict=fuzz/dict/console.dict
  max_len=4096
  [ "$base" = "$1" ] || max_len=1024
  limits=(-timeout=10 -rss_limit_mb=2048 -max_len="$max_len")
}
