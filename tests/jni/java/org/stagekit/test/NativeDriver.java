package org.stagekit.test;

import com.bramcot.stagekit.jni.AndroidJNI;
import org.stagekit.lib.AsyncExtractor;

/** Plays the Java side's part: loads the library, then calls its natives as the phone does. */
public final class NativeDriver {
  private NativeDriver() {}

  /** Loads the library named by the system property "sk.jni.library" (a full path). */
  public static void loadLibrary() {
    System.load(System.getProperty("sk.jni.library"));
  }

  public static void reportSize(String text) {
    AndroidJNI.ScaleMyView(text);
  }

  /** Reports a size from a thread of the Java side's own, as the phone's UI thread would. */
  public static void reportSizeFromThread(String text) throws InterruptedException {
    Thread thread = new Thread(() -> AndroidJNI.ScaleMyView(text));
    thread.start();
    thread.join();
  }

  public static void mountExpansion(String folder) {
    AndroidJNI.getMountFilePath(folder);
  }

  public static String expansionKey() {
    return AsyncExtractor.getKeyValue();
  }

  public static void adAvailable() {
    AndroidJNI.isAdColonyAdAvailable();
  }

  public static void videoShown() {
    AndroidJNI.AdColonyVideoShown();
  }

  public static void shareDone() {
    AndroidJNI.saveShareCallback();
  }
}
