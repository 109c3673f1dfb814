//===- InterfacesTest.cpp - Calls, clocks and inlining --------------------===//

#include "VeskTest.h"
#include "mlir/Dialect/Func/Extensions/InlinerExtension.h"
#include "mlir/Transforms/Inliner.h"
#include "mlir/Transforms/InliningUtils.h"

using namespace mlir;
using namespace quelt::vesk;

namespace {

// The module is built again for each test, so a test may rewrite or erase its operations freely.
class InterfacesTest : public VeskTest {
protected:
  // The function holds one operation of each call-like kind, so tests can pick them by type. All
  // four pass %a as their one input, but most carry other operands as well, such as a clock,
  // initial values or a coroutine state, which must not show up as call arguments. The function
  // returns the two results of vesk.call, which the inlining test relies on.
  InterfacesTest() {
    parse(R"(
      vesk.define @pair(%a: i8) -> (i8, i8) {
        %n = vesk.zero_count leading %a : i8
        vesk.output %n, %a : i8, i8
      }
      vesk.coroutine.define @c(%a: i8) {
        vesk.coroutine.yield ^resume(%a : i8)
      ^resume(%next: i8, %kept: i8):
        vesk.coroutine.halt
      }
      !state = !vesk.coroutine_state<@c>
      !pc = !vesk.coroutine_pc<@c>
      func.func @f(%a: i8, %b: i8, %clk: !trov.clock, %en: i1, %s: !state,
                   %pc: !pc, %mem: !vesk.memory<4 x i8, i8>) -> (i8, i8) {
        %0:2 = vesk.call @pair(%a) : (i8) -> (i8, i8)
        %1:2 = vesk.state @pair(%a) clock %clk enable %en
            initial (%b, %b : i8, i8) latency 2 : (i8) -> (i8, i8)
        vesk.memory_write_port %mem, @pair(%a) clock %clk latency 3
            : <4 x i8, i8>, i8
        %2:2 = vesk.coroutine.call @c(%s, %pc, %a)
            : (!state, !pc, i8) -> (!state, !pc)
        return %0#0, %0#1 : i8, i8
      })");
  }

  // Indices follow the signature of @f: 0 is %a, 1 is %b and 2 is %clk.
  Value argument(unsigned index) {
    return first<func::FuncOp>().getArgument(index);
  }
};

TEST_F(InterfacesTest, CallsPassOnlyTheirInputs) {
  ASSERT_EQ(all<CallOpInterface>().size(), 4u);
  auto other = FlatSymbolRefAttr::get(&context, "other");
  for (CallOpInterface call : all<CallOpInterface>()) {
    SCOPED_TRACE(call->getName().getStringRef().str());
    EXPECT_TRUE(isa_and_present<FunctionOpInterface>(call.resolveCallable()));
    EXPECT_TRUE(llvm::equal(call.getArgOperands(), ArrayRef(argument(0))));

    // Growing the list from one operand to two makes the calls disagree with their callees, which
    // is fine because nothing verifies the module afterwards. Where operands fall into several
    // groups, reading back exactly these two shows that the group sizes were updated too.
    SmallVector<Value> more = {argument(0), argument(1)};
    call.getArgOperandsMutable().assign(more);
    EXPECT_TRUE(llvm::equal(call.getArgOperands(), more));

    // No symbol is called "other". Setting a callee stores the reference without looking it up.
    call.setCalleeFromCallable(other);
    EXPECT_EQ(cast<SymbolRefAttr>(call.getCallableForCallee()), other);
  }
}

TEST_F(InterfacesTest, ANestedCalleeLeavesNone) {
  // This is the reference @a::@b, which has a nested part and so cannot be held as a flat symbol.
  auto nested =
      SymbolRefAttr::get(&context, "a", FlatSymbolRefAttr::get(&context, "b"));
  SymbolTableCollection symbolTables;
  for (CallOpInterface call : all<CallOpInterface>()) {
    call.setCalleeFromCallable(nested);
    EXPECT_FALSE(call.getCallableForCallee());
    EXPECT_FALSE(call.resolveCallable());
    EXPECT_FALSE(call.resolveCallableInTable(&symbolTables));
    auto user = cast<SymbolUserOpInterface>(call.getOperation());
    // The symbol check is called directly, so the one message counted below comes from it and not
    // from another verifier. Taking the messages also empties the list for the next operation.
    EXPECT_TRUE(failed(user.verifySymbolUses(symbolTables)));
    EXPECT_EQ(takeMessages().size(), 1u);
  }
}

TEST_F(InterfacesTest, Clocks) {
  // A plain call implements the interface too, and reports a null clock and a latency of zero.
  ClockedOpInterface call = first<CallOp>();
  EXPECT_FALSE(call.isClocked());
  EXPECT_FALSE(call.getClock());
  EXPECT_EQ(call.getLatency(), 0u);

  const std::pair<ClockedOpInterface, uint32_t> cases[] = {
      {first<StateOp>(), 2}, {first<MemoryWritePortOp>(), 3}};
  for (auto [clocked, latency] : cases) {
    EXPECT_TRUE(clocked.isClocked());
    EXPECT_EQ(clocked.getClock(), argument(2));
    EXPECT_EQ(clocked.getLatency(), latency);

    // The clock and latency must be read before this step, which leaves the operation in place but
    // invalid. For the first case the verifier then reports "'vesk.state' op requires a clock".
    clocked.eraseClock();
    EXPECT_TRUE(failed(verify(clocked)));
    std::string name = clocked->getName().getStringRef().str();
    EXPECT_EQ(takeMessages(), Messages{"'" + name + "' op requires a clock"});
  }
}

TEST_F(InterfacesTest, AYieldProducesTheInputsOfItsCoroutine) {
  auto yield = first<CoroutineYieldOp>();
  // The coroutine takes one i8, so resuming it supplies the first argument of ^resume, %next. The
  // yielded %a follows, which is why operand 0 maps to block argument 1, %kept.
  EXPECT_EQ(yield.getSuccessorOperands(0).getProducedOperandCount(), 1u);
  EXPECT_EQ(BranchOpInterface(yield).getSuccessorBlockArgument(0),
            yield.getDest()->getArgument(1));

  // The clone sits in no coroutine, so there are no inputs to count and the query must cope with a
  // missing parent.
  OwningOpRef<CoroutineYieldOp> detached = yield.clone();
  EXPECT_EQ(detached->getSuccessorOperands(0).getProducedOperandCount(), 0u);
}

/// What a host brings to inline vesks: leave to move their operations.
struct HostInliner : InlinerInterface {
  using InlinerInterface::InlinerInterface;
  using InlinerInterface::isLegalToInline;

  // The base class would ask the dialects here and in the overload below. The overload that takes
  // a call and its callable is left alone, so that decision stays with them.
  bool isLegalToInline(Region *, Region *, bool, IRMapping &) const override {
    return true;
  }
  bool isLegalToInline(Operation *, Region *, bool,
                       IRMapping &) const override {
    return true;
  }
};

TEST_F(InterfacesTest, AHostCanInlineCallsAndNothingElse) {
  // MLIR also consults the dialect of the function that holds the call.
  DialectRegistry registry;
  // This has to happen before an inliner is constructed, because the interface collects its
  // dialect handlers at that moment.
  func::registerInlinerExtension(registry);
  context.appendDialectRegistry(registry);

  auto define = first<DefineOp>();
  // The body is cloned rather than moved, so the same definition serves all three attempts. The
  // rvalue parameter lets each caller pass a temporary.
  auto tryInline = [&](InlinerInterface &&inliner, CallOpInterface call) {
    return succeeded(inlineCall(inliner, InlinerConfig().getCloneCallback(),
                                call, define, &define.getBody()));
  };
  // The attempts that must fail come first, since a successful one changes the function. The
  // second shows that vesk.state is refused even by a host that permits moving any operation.
  EXPECT_FALSE(tryInline(InlinerInterface(&context), first<CallOp>()));
  EXPECT_FALSE(tryInline(HostInliner(&context), first<StateOp>()));
  ASSERT_TRUE(tryInline(HostInliner(&context), first<CallOp>()));

  // Inlining redirects the uses of the results but leaves the call itself behind. Afterwards %0#0
  // comes from the cloned zero count and %0#1 is %a itself.
  first<CallOp>().erase();
  auto returnOp = first<func::ReturnOp>();
  EXPECT_TRUE(returnOp.getOperand(0).getDefiningOp<ZeroCountOp>());
  EXPECT_EQ(returnOp.getOperand(1), argument(0));
  EXPECT_TRUE(succeeded(verify(*module)));
}

} // namespace
