package org.stagekit.test;

/** An activity class whose methods throw: the game clears the exception and goes on. */
public final class ThrowingActivity {
  private ThrowingActivity() {}

  public static ThrowingActivity showMore() {
    CallLog.record("ThrowingActivity.showMore()");
    throw new IllegalStateException("showMore failed");
  }

  public static void call_multilang(String id) {
    CallLog.record("ThrowingActivity.call_multilang(" + id + ")");
    throw new IllegalStateException("call_multilang failed");
  }
}
