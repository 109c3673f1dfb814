# A thin front for the CMake presets. To use an MLIR 22 other than Debian's:
#   make MLIR_DIR=<prefix>/lib/cmake/mlir

CLANG_FORMAT ?= clang-format-22
SOURCES = $(shell find bench examples include lib platform tools unittests \
  -name '*.h' -o -name '*.cpp')
OPT = build/bin/vesk-opt

configure = cmake --preset $(1) --log-level=WARNING \
  $(if $(MLIR_DIR),-DMLIR_DIR='$(MLIR_DIR)') >/dev/null

.PHONY: all packages configure test demo sanitize docs bench format check-format

all: configure
	@cmake --build --preset default

packages:
	@cmake/install-packages.sh

configure: packages
	@$(call configure,default)

test: all
	@ctest --preset default

demo: configure
	@echo 'Building vesk-opt; the first time takes a minute or so.'
	@cmake --build --preset default --target vesk-opt >build/demo.log 2>&1 \
	  || { cat build/demo.log; exit 1; }
	@printf '\n== examples/counter.mlir, verified and canonicalised ==\n\n'
	@$(OPT) examples/counter.mlir --canonicalize
	@printf '== Costs ==\n\n'
	@$(OPT) examples/counter.mlir --canonicalize --print-cost -o /dev/null
	@printf '\n== Model layout ==\n\n'
	@$(OPT) examples/counter.mlir --canonicalize --print-model-info -o /dev/null

sanitize: packages
	@$(call configure,sanitize)
	@cmake --build --preset sanitize
	@ctest --preset sanitize

docs: configure
	@cmake --build --preset default --target docs

bench: all
	@python3 bench/bench.py $(OPT) build/bin/vesk-time-queries

format: packages
	@$(CLANG_FORMAT) -i $(SOURCES)

check-format: packages
	@$(CLANG_FORMAT) --dry-run --Werror $(SOURCES)
