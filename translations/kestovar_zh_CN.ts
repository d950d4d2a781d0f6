<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AbCompareBar</name>
    <message>
        <source>switch to %1</source>
        <translation>切换到 %1</translation>
    </message>
    <message>
        <source>Store %1</source>
        <translation>存为 %1</translation>
    </message>
    <message>
        <source>Nothing kept in %1 yet: store the current tuning with the arrow beside it</source>
        <translation>%1 中尚未保存：用旁边的箭头保存当前调音</translation>
    </message>
    <message>
        <source>Tuning %1 is playing</source>
        <translation>正在播放调音 %1</translation>
    </message>
    <message>
        <source>Switch to tuning %1</source>
        <translation>切换到调音 %1</translation>
    </message>
    <message>
        <source>Switch to tuning %1; it differs in %2</source>
        <translation>切换到调音 %1；不同之处：%2</translation>
    </message>
    <message>
        <source>Store the current tuning of this mode as A or B, to compare them</source>
        <translation>将本模式的当前调音存为 A 或 B，以便比较</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Version: </source>
        <translation>软件版本: </translation>
    </message>
    <message>
        <source>Model: </source>
        <translation>机型: </translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>固件: </translation>
    </message>
    <message>
        <source>Activation Date: </source>
        <translation>激活日期: </translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Channel Rename</source>
        <translation>通道重命名</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Connect Password</source>
        <translation>设置连接密码</translation>
    </message>
    <message>
        <source>Restore Factory Configuration</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Restore to factory configuration?</source>
        <translation>确定还原为出厂配置？</translation>
    </message>
    <message>
        <source> (not connected)</source>
        <translation>（未连接）</translation>
    </message>
    <message>
        <source>A switch of the processor&apos;s own; it turns the function named on it on or off</source>
        <translation>处理器自带的开关，用于打开或关闭其上所写的功能</translation>
    </message>
    <message>
        <source>Log: standard error</source>
        <translation>日志：标准错误输出</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>日志：%1</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>响度</translation>
    </message>
    <message>
        <source>Night Mode</source>
        <translation>夜间模式</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>用户：%1</translation>
    </message>
    <message>
        <source> (warranty expired)</source>
        <translation>（已过保修期）</translation>
    </message>
</context>
<context>
    <name>AnalyserPanel</name>
    <message>
        <source>Calibration not read: %1</source>
        <translation>未读取校准：%1</translation>
    </message>
    <message>
        <source>Choose a microphone and an output</source>
        <translation>请选择麦克风和输出</translation>
    </message>
    <message>
        <source>Real-time analyser, dB against full scale</source>
        <translation>实时频谱分析仪，相对满幅的 dB</translation>
    </message>
    <message>
        <source>The average could not be written to %1</source>
        <translation>平均值无法写入 %1</translation>
    </message>
    <message>
        <source>Kept as the measurement of %1</source>
        <translation>已保留为 %1 的测量</translation>
    </message>
    <message>
        <source>Clipping: lower the microphone&apos;s gain or the volume</source>
        <translation>削波：请降低麦克风增益或音量</translation>
    </message>
    <message>
        <source>Real-time analyser</source>
        <translation>实时频谱分析</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Pink noise on</source>
        <translation>粉红噪声输出到</translation>
    </message>
    <message>
        <source>Plays the application&apos;s pink noise on this output; without it the analyser shows whatever plays</source>
        <translation>在此输出上播放本程序的粉红噪声；不勾选时分析仪显示正在播放的任何声音</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>1/%1 octave</source>
        <translation>1/%1 倍频程</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Until stopped</source>
        <translation>直到停止</translation>
    </message>
    <message>
        <source>Peak hold</source>
        <translation>峰值保持</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Starts the average and the peaks afresh</source>
        <translation>重新开始平均和峰值</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Makes the average the selected output&apos;s measurement, taken with the settings it plays now</source>
        <translation>将平均值作为所选输出的测量，视为以当前设置测得</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Too quiet: raise the volume or the microphone&apos;s gain</source>
        <translation>声音太小：请提高音量或麦克风增益</translation>
    </message>
</context>
<context>
    <name>AudioDeviceBox</name>
    <message>
        <source>No microphone found</source>
        <translation>未找到麦克风</translation>
    </message>
    <message>
        <source>No output found</source>
        <translation>未找到输出设备</translation>
    </message>
</context>
<context>
    <name>AudioSession</name>
    <message>
        <source>The audio devices do not take stereo at %1 Hz</source>
        <translation>音频设备不支持 %1 Hz 的立体声</translation>
    </message>
    <message>
        <source>The input could not be opened</source>
        <translation>无法打开输入设备</translation>
    </message>
    <message>
        <source>The output stopped</source>
        <translation>输出已停止</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Please confirm that the passwords are the same!</source>
        <translation>请确认密码是一致的！</translation>
    </message>
    <message>
        <source>Changing Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>输入新密码</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>密码已修改</translation>
    </message>
</context>
<context>
    <name>ChannelCopyMenu</name>
    <message>
        <source>Copy EQ and crossover</source>
        <translation>复制 EQ 和分频</translation>
    </message>
    <message>
        <source>The 36 bands and both crossover filters of %1</source>
        <translation>%1 的 36 段均衡和两个分频滤波器</translation>
    </message>
    <message>
        <source>Copy EQ, crossover, level, delay and polarity</source>
        <translation>复制 EQ、分频、电平、延时和相位</translation>
    </message>
    <message>
        <source>Everything of %1 that a paste can carry</source>
        <translation>%1 中可粘贴的全部设置</translation>
    </message>
    <message>
        <source>Paste to…</source>
        <translation>粘贴到…</translation>
    </message>
    <message>
        <source>Choose the outputs that take what was copied from %1</source>
        <translation>选择接收从 %1 复制内容的输出</translation>
    </message>
    <message>
        <source>Copy an output first</source>
        <translation>请先复制一个输出</translation>
    </message>
    <message>
        <source>Mirror to partner</source>
        <translation>镜像到配对声道</translation>
    </message>
    <message>
        <source>The EQ and crossover of %1 onto %2</source>
        <translation>将 %1 的 EQ 和分频复制到 %2</translation>
    </message>
    <message>
        <source>Copied EQ, crossover, level, delay and polarity of %1</source>
        <translation>已复制 %1 的 EQ、分频、电平、延时和相位</translation>
    </message>
    <message>
        <source>Copied EQ and crossover of %1</source>
        <translation>已复制 %1 的 EQ 和分频</translation>
    </message>
    <message>
        <source>paste of %1 to %2</source>
        <translation>将 %1 粘贴到 %2</translation>
    </message>
    <message>
        <source>mirror of %1 to %2</source>
        <translation>将 %1 镜像到 %2</translation>
    </message>
    <message>
        <source>%1: band %2 is not offered there and stays as it was</source>
        <translation>%1：处理器不提供第 %2 段，保持不变</translation>
    </message>
    <message>
        <source>%1: bands %2 are not offered there and stay as they were</source>
        <translation>%1：处理器不提供第 %2 段，保持不变</translation>
    </message>
    <message>
        <source>%1: band %2 is over its limit of active bands and stays off</source>
        <translation>%1：第 %2 段超出启用段数上限，保持关闭</translation>
    </message>
    <message>
        <source>%1: bands %2 are over its limit of active bands and stay off</source>
        <translation>%1：第 %2 段超出启用段数上限，保持关闭</translation>
    </message>
    <message>
        <source>Pasted, except: %1</source>
        <translation>已粘贴，例外：%1</translation>
    </message>
</context>
<context>
    <name>ChannelSelector</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>ChannelSelector2</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>4D Surround L</source>
        <translation>4D环绕L</translation>
    </message>
    <message>
        <source>4D Surround R</source>
        <translation>4D环绕R</translation>
    </message>
    <message>
        <source>4D Surround SL</source>
        <translation>4D环绕SL</translation>
    </message>
    <message>
        <source>4D Surround SR</source>
        <translation>4D环绕SR</translation>
    </message>
    <message>
        <source>4D Center</source>
        <translation>4D中置</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ConnectionControl</name>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found</source>
        <translation>未找到蓝牙适配器</translation>
    </message>
    <message>
        <source>Connected to the processor</source>
        <translation>已连接处理器</translation>
    </message>
    <message>
        <source>Bluetooth is ready; no processor is connected</source>
        <translation>蓝牙已就绪，未连接处理器</translation>
    </message>
    <message>
        <source>Drop the link to the processor</source>
        <translation>断开与处理器的连接</translation>
    </message>
    <message>
        <source>Look for processors in range and connect to one</source>
        <translation>搜索附近的处理器并连接</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found — start with --demo to try the virtual processor</source>
        <translation>未找到蓝牙适配器 — 使用 --demo 启动可试用虚拟处理器</translation>
    </message>
    <message>
        <source>Offline — changes not on a processor</source>
        <translation>离线 — 修改尚未写入处理器</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>CurveOverlayBar</name>
    <message>
        <source>Draws the curve of %1 behind the selected output&apos;s</source>
        <translation>在所选输出的曲线后面绘制 %1 的曲线</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>配对</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Pair sum</source>
        <translation>配对叠加</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Draws the curve of the pair partner (1L with 1R, 2L with 2R, ...) behind the selected output&apos;s, in its own colour</source>
        <translation>在所选输出的曲线后面，以各自的颜色绘制配对输出（1L 与 1R、2L 与 2R……）的曲线</translation>
    </message>
    <message>
        <source>Picks outputs whose curves are drawn behind the selected output&apos;s, each in its own colour with its name at the right end</source>
        <translation>选择要在所选输出曲线后面绘制的输出，每条曲线使用各自的颜色，并在右端标出名称</translation>
    </message>
    <message>
        <source>Draws the phase of the selected output&apos;s curve, from -180° to 180° on the right-hand axis</source>
        <translation>绘制所选输出曲线的相位，右侧坐标轴为 -180° 至 180°</translation>
    </message>
    <message>
        <source>Draws the selected output and its pair partner played together, each with its EQ, crossovers, delay and polarity: a wrong polarity or delay shows as a dip. With the distances of both entered under &quot;Distances…&quot; on the Delay/Phase page, it is the sum at the seat, each output also delayed by the way its sound travels; without them, the electrical sum</source>
        <translation>绘制所选输出与其配对输出同时播放时的叠加响应，各自计入 EQ、分频、延时和相位（极性）：相位或延时设置错误会显示为凹陷。在“延时/相位”页的“距离…”中填写了两者的距离时，显示的是到达座位处的叠加，每个输出还计入声音传播的路程；没有距离时为电学叠加</translation>
    </message>
    <message>
        <source>impulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>Summed from the impulse loaded as its measurement</source>
        <translation>由作为其测量载入的脉冲响应叠加</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>No impulse: summed from its filters, its sound travelling the distance entered under &quot;Distances…&quot;</source>
        <translation>无脉冲响应：由其滤波器叠加，声音经过在“距离…”中输入的距离</translation>
    </message>
    <message>
        <source>electrical</source>
        <translation>电学</translation>
    </message>
    <message>
        <source>Neither an impulse nor a distance: summed from its filters as they leave the processor</source>
        <translation>既无脉冲响应也无距离：按离开处理器时的滤波器叠加</translation>
    </message>
    <message>
        <source>Sum…</source>
        <translation>叠加…</translation>
    </message>
    <message>
        <source>Heard together at the seat</source>
        <translation>在座位处一同听到</translation>
    </message>
    <message>
        <source>This side&apos;s drivers</source>
        <translation>本侧单元</translation>
    </message>
    <message>
        <source>Left + right</source>
        <translation>左 + 右</translation>
    </message>
    <message>
        <source>Subwoofer + front</source>
        <translation>低音炮 + 前声场</translation>
    </message>
    <message>
        <source>The selected output and every output of its side (1L, 2L, ... or 1R, 2R, ...) with an impulse or a distance</source>
        <translation>所选输出及其同侧（1L、2L……或 1R、2R……）有脉冲响应或距离的所有输出</translation>
    </message>
    <message>
        <source>The selected output and its pair partner</source>
        <translation>所选输出及其配对输出</translation>
    </message>
    <message>
        <source>The outputs that play nothing above 250 Hz with the outputs whose passband reaches down into theirs, each with an impulse or a distance</source>
        <translation>只播放 250 Hz 以下的输出，以及通带向下延伸到其频段的输出，均需有脉冲响应或距离</translation>
    </message>
    <message>
        <source>Hide the sum</source>
        <translation>隐藏叠加</translation>
    </message>
    <message>
        <source>Draws the outputs picked heard together at the seat, as they play now: each from the impulse loaded as its measurement, with its EQ, crossovers, level, delay and polarity now in place of those it was measured with; an output without an impulse from its filters and its distance. Against the level of one output: two outputs adding in phase show about 6 dB, a wrong delay or polarity a dip</source>
        <translation>绘制所选输出按当前设置在座位处一同听到的结果：每个输出取自作为其测量载入的脉冲响应，以当前的 EQ、分频、电平、延时和极性代替测量时的设置；没有脉冲响应的输出取自其滤波器和距离。以单个输出的电平为基准：两个同相叠加的输出约高 6 dB，延时或极性错误则出现凹陷</translation>
    </message>
</context>
<context>
    <name>DelayPhasePage</name>
    <message>
        <source>delay of %1</source>
        <translation>%1 的延时</translation>
    </message>
    <message>
        <source>polarity of %1</source>
        <translation>%1 的相位</translation>
    </message>
    <message>
        <source>mute of %1</source>
        <translation>%1 的静音</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>正相</translation>
    </message>
    <message>
        <source>Distances…</source>
        <translation>距离…</translation>
    </message>
    <message>
        <source>Time alignment: enter each speaker&apos;s distance to the listener, and the delays follow</source>
        <translation>时间校准：输入每个扬声器到听音位置的距离，延时随之设定</translation>
    </message>
    <message>
        <source>Grouped: a step of one ticked output steps them all</source>
        <translation>编组：调节一个已勾选的输出时，所有勾选的输出一起调节</translation>
    </message>
    <message>
        <source>Polarity: 180° inverts the output</source>
        <translation>相位：反相（180°）使输出反相</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Impulses…</source>
        <translation>脉冲响应…</translation>
    </message>
    <message>
        <source>Time alignment and polarity from impulse responses measured at the listening position</source>
        <translation>根据在聆听位置测得的脉冲响应进行时间校准和极性设置</translation>
    </message>
</context>
<context>
    <name>DelayTuningDigitBox</name>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>The password is incorrect, please re-enter</source>
        <translation>密码错误，请重新输入</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DifferenceText</name>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>crossovers</source>
        <translation>分频</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>delays</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>polarity</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>master volume</source>
        <translation>总音量</translation>
    </message>
    <message>
        <source>routes</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>input polarity</source>
        <translation>输入相位</translation>
    </message>
    <message>
        <source>mix slots</source>
        <translation>混音通道</translation>
    </message>
    <message>
        <source>noise gates</source>
        <translation>噪声门</translation>
    </message>
    <message>
        <source>frequency mixing</source>
        <translation>混频</translation>
    </message>
    <message>
        <source>bass enhancement</source>
        <translation>低音增强</translation>
    </message>
    <message>
        <source>surround</source>
        <translation>环绕</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 个通道</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 个通道</translation>
    </message>
    <message>
        <source>1 cell</source>
        <translation>1 个格</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 个格</translation>
    </message>
    <message>
        <source>1 input</source>
        <translation>1 个输入</translation>
    </message>
    <message>
        <source>%1 inputs</source>
        <translation>%1 个输入</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 项设置</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>%1 项设置</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Mode %1: %2</source>
        <translation>模式%1：%2</translation>
    </message>
    <message>
        <source>The mode in use</source>
        <translation>当前使用的模式</translation>
    </message>
    <message>
        <source>The input source</source>
        <translation>输入源</translation>
    </message>
    <message>
        <source>Bluetooth slave</source>
        <translation>蓝牙从模式</translation>
    </message>
    <message>
        <source>Which modes are written</source>
        <translation>已写入的模式</translation>
    </message>
    <message>
        <source>Names: %1</source>
        <translation>名称：%1</translation>
    </message>
</context>
<context>
    <name>DistancesDialog</name>
    <message>
        <source>time alignment</source>
        <translation>时间校准</translation>
    </message>
    <message>
        <source>Out of reach, more than 20 ms: %1</source>
        <translation>超出范围，需要超过 20 ms：%1</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Centimetres from each speaker to the listening position. Outputs left empty keep their delay.</source>
        <translation>每个扬声器到听音位置的距离（厘米）。留空的输出保持原有延时。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
</context>
<context>
    <name>EqualizerCurve</name>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>实测</translation>
    </message>
    <message>
        <source>Predicted</source>
        <translation>预测</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Predicted − target</source>
        <translation>预测 − 目标</translation>
    </message>
    <message>
        <source>Pair sum at the seat</source>
        <translation>配对叠加（座位处）</translation>
    </message>
    <message>
        <source>Pair sum, electrical</source>
        <translation>配对叠加（电学）</translation>
    </message>
    <message>
        <source>Proposed (dashed)</source>
        <translation>建议（虚线）</translation>
    </message>
    <message>
        <source>Sum at the seat</source>
        <translation>座位处叠加</translation>
    </message>
    <message>
        <source>Sum, partly as the outputs leave</source>
        <translation>叠加（部分按输出端）</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>分析仪</translation>
    </message>
    <message>
        <source>Analyser, peaks dashed</source>
        <translation>分析仪，虚线为峰值</translation>
    </message>
</context>
<context>
    <name>EqualizerPage</name>
    <message>
        <source>Confirm reset?</source>
        <translation>确认重置？</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>联动</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>高通滤波器</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>低通滤波器</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>volume of %1</source>
        <translation>%1 的音量</translation>
    </message>
    <message>
        <source>band %1 on %2</source>
        <translation>%2 的频段 %1</translation>
    </message>
    <message>
        <source>gain of band %1 on %2</source>
        <translation>%2 频段 %1 的增益</translation>
    </message>
    <message>
        <source>frequency of band %1 on %2</source>
        <translation>%2 频段 %1 的频率</translation>
    </message>
    <message>
        <source>Q of band %1 on %2</source>
        <translation>%2 频段 %1 的 Q 值</translation>
    </message>
    <message>
        <source>high-pass frequency on %1</source>
        <translation>%1 的高通频率</translation>
    </message>
    <message>
        <source>low-pass frequency on %1</source>
        <translation>%1 的低通频率</translation>
    </message>
    <message>
        <source>high-pass slope on %1</source>
        <translation>%1 的高通斜率</translation>
    </message>
    <message>
        <source>low-pass slope on %1</source>
        <translation>%1 的低通斜率</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>reset of %1</source>
        <translation>%1 的复位</translation>
    </message>
    <message>
        <source>mute of %1</source>
        <translation>%1 的静音</translation>
    </message>
    <message>
        <source>solo of %1</source>
        <translation>%1 的独奏</translation>
    </message>
    <message>
        <source>all channels playing</source>
        <translation>全部通道播放</translation>
    </message>
    <message>
        <source>Linked: an edit of one output of a pair (1L and 1R, 2L and 2R, ...) goes to both</source>
        <translation>联动：对一对输出（1L 与 1R、2L 与 2R……）之一的修改同时作用于两者</translation>
    </message>
    <message>
        <source>The volume of each output is set in the box under its name</source>
        <translation>每个输出的音量在其名称下方的输入框中设置</translation>
    </message>
    <message>
        <source>Sets every band of the output shown to 0 dB</source>
        <translation>将当前输出的所有频段设为 0 dB</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>%1 and %2 differ. Which side should both take?</source>
        <translation>%1 与 %2 的设置不同。两侧应采用哪一侧的设置？</translation>
    </message>
    <message>
        <source>The 36 bands and both crossover filters are copied.</source>
        <translation>将复制 36 段均衡和两个分频滤波器。</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>左到右</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>右到左</translation>
    </message>
    <message>
        <source>link of %1 and %2</source>
        <translation>联动 %1 和 %2</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>%1 dB/oct</source>
        <translation>%1 dB/倍频程</translation>
    </message>
    <message>
        <source>These pairs differ:
%1
Which side should both outputs of each pair take?</source>
        <translation>以下配对不一致：
%1
每对的两个输出采用哪一侧？</translation>
    </message>
    <message>
        <source>link of %1 pairs</source>
        <translation>联动 %1 对</translation>
    </message>
    <message>
        <source>Solo: only this output plays; click again and every output plays or stays muted as before — double-click: all play</source>
        <translation>独奏：只有此输出发声；再次点击，各输出恢复独奏前的播放或静音 — 双击：全部播放</translation>
    </message>
    <message>
        <source>Match target…</source>
        <translation>匹配目标…</translation>
    </message>
    <message>
        <source>Fits the bands of the output shown to bring its measurement to the target, within what the processor offers, and shows the result dashed before anything changes</source>
        <translation>在处理器提供的范围内拟合当前输出的频段，使其测量结果接近目标，并在任何更改之前以虚线显示结果</translation>
    </message>
</context>
<context>
    <name>FilterListMenu</name>
    <message>
        <source>One filter a line, words in any case, spaces or tabs between them:
Filter 1: ON PK Fc 100 Hz Gain -3.5 dB Q 2.5
Filter: ON PK Fc 2500 Hz Gain 2 dB Q 1
Filter 3: OFF None
Preamp: -4 dB
Lines starting with # or * are comments. Only peaking (PK) filters are placed.</source>
        <translation>每行一个滤波器，大小写不限，词之间用空格或制表符分隔：
Filter 1: ON PK Fc 100 Hz Gain -3.5 dB Q 2.5
Filter: ON PK Fc 2500 Hz Gain 2 dB Q 1
Filter 3: OFF None
Preamp: -4 dB
以 # 或 * 开头的行为注释。只放置峰值（PK）滤波器。</translation>
    </message>
    <message>
        <source>Filters ▾</source>
        <translation>滤波器 ▾</translation>
    </message>
    <message>
        <source>Import a filter list onto this output, or export its bands as one</source>
        <translation>将滤波器列表导入到此输出，或将其频段导出为列表</translation>
    </message>
    <message>
        <source>Import filter list…</source>
        <translation>导入滤波器列表…</translation>
    </message>
    <message>
        <source>Import a filter list</source>
        <translation>导入滤波器列表</translation>
    </message>
    <message>
        <source>Filter lists (*.txt);;All files (*)</source>
        <translation>滤波器列表 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export filter list…</source>
        <translation>导出滤波器列表…</translation>
    </message>
    <message>
        <source>Export the bands as a filter list</source>
        <translation>将频段导出为滤波器列表</translation>
    </message>
    <message>
        <source>Filter lists (*.txt)</source>
        <translation>滤波器列表 (*.txt)</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>The file holds no filter</source>
        <translation>文件中没有滤波器</translation>
    </message>
    <message>
        <source>filter list on %1</source>
        <translation>%1 的滤波器列表</translation>
    </message>
    <message>
        <source>Filter list saved</source>
        <translation>滤波器列表已保存</translation>
    </message>
    <message>
        <source>The filter list could not be saved: %1</source>
        <translation>无法保存滤波器列表：%1</translation>
    </message>
</context>
<context>
    <name>FrequencyBox</name>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
</context>
<context>
    <name>FrequencyMixDialog</name>
    <message>
        <source>frequency mixing</source>
        <translation>混频开关</translation>
    </message>
    <message>
        <source>front mixing share</source>
        <translation>前置混频比例</translation>
    </message>
    <message>
        <source>rear mixing share</source>
        <translation>后置混频比例</translation>
    </message>
    <message>
        <source>Frequency Mixing</source>
        <translation>混频</translation>
    </message>
</context>
<context>
    <name>GainBox</name>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>That did not work: %1</source>
        <translation>操作未成功：%1</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>ImportAgainOffer</name>
    <message>
        <source>The import stopped after slice %1 of %2: the processor holds part of the preset. Import it again.</source>
        <translation>导入在第 %1 片（共 %2 片）后中断：处理器只保存了预设的一部分。请重新导入。</translation>
    </message>
    <message>
        <source>Import again</source>
        <translation>重新导入</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>预设：%1</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Importing</source>
        <translation>正在导入</translation>
    </message>
</context>
<context>
    <name>ImpulseAlignmentDialog</name>
    <message>
        <source>Impulse response of %1</source>
        <translation>%1 的脉冲响应</translation>
    </message>
    <message>
        <source>Impulse responses (*.txt *.wav);;All files (*)</source>
        <translation>脉冲响应 (*.txt *.wav);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>未读取：%1</translation>
    </message>
    <message>
        <source>Choose an impulse response for at least one output</source>
        <translation>请至少为一个输出选择脉冲响应</translation>
    </message>
    <message>
        <source>Too close to their noise (under 12 dB), nothing proposed: %1</source>
        <translation>与噪声过于接近（低于 12 dB），未给出建议：%1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>A delay over 20 ms is held at 20 ms</source>
        <translation>超过 20 ms 的延时保持为 20 ms</translation>
    </message>
    <message>
        <source>alignment from impulses</source>
        <translation>根据脉冲响应校准</translation>
    </message>
    <message>
        <source>Time alignment from impulse responses</source>
        <translation>根据脉冲响应进行时间校准</translation>
    </message>
    <message>
        <source>Impulse</source>
        <translation>脉冲响应</translation>
    </message>
    <message>
        <source>Time zero</source>
        <translation>零时刻</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>到达</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>Above noise</source>
        <translation>高于噪声</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>The sample of a WAV file at the measurement&apos;s time zero</source>
        <translation>WAV 文件中对应测量零时刻的采样点</translation>
    </message>
    <message>
        <source>Propose</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>At the crossovers the outputs sum %1 dB below adding in phase as measured, %2 dB as proposed</source>
        <translation>在分频点处，各输出的叠加比同相叠加低：测量时 %1 dB，建议后 %2 dB</translation>
    </message>
    <message>
        <source>%1 → %2 dB</source>
        <translation>%1 → %2 dB</translation>
    </message>
    <message>
        <source>With %1 around %2 Hz: how loud the two sum against adding in phase, as measured and as proposed (0 dB at best)</source>
        <translation>与 %1 在 %2 Hz 附近：两者叠加相对于同相叠加的大小，测量时与建议后（最佳为 0 dB）</translation>
    </message>
    <message>
        <source>An impulse response of each output measured at the listening position. A WAV file&apos;s timing is only as good as the sample given as its time zero.</source>
        <translation>在聆听位置测得的每个输出的脉冲响应。WAV 文件的计时精度取决于所给的零时刻采样点。</translation>
    </message>
    <message>
        <source>Measured with no delay and no output inverted (otherwise: with the delays and polarities as they are now)</source>
        <translation>测量时无延时且无输出反相（否则：按当前的延时和极性）</translation>
    </message>
    <message>
        <source>Sum at crossover</source>
        <translation>分频点叠加</translation>
    </message>
    <message>
        <source>Impulses chosen before not read again: %1</source>
        <translation>之前选择的脉冲响应无法再次读取：%1</translation>
    </message>
    <message>
        <source>Leaves %1 out</source>
        <translation>不包括 %1</translation>
    </message>
</context>
<context>
    <name>InitDialog</name>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>The connection was lost while reading the processor&apos;s settings</source>
        <translation>读取处理器参数时连接已断开</translation>
    </message>
</context>
<context>
    <name>InputCard</name>
    <message>
        <source>180°</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>正相</translation>
    </message>
</context>
<context>
    <name>InputOutputPage</name>
    <message>
        <source>master volume</source>
        <translation>总音量</translation>
    </message>
    <message>
        <source>noise gate</source>
        <translation>噪声门</translation>
    </message>
    <message>
        <source>noise gate threshold</source>
        <translation>噪声门阈值</translation>
    </message>
    <message>
        <source>noise gate time</source>
        <translation>噪声门时间</translation>
    </message>
    <message>
        <source>noise gate standby</source>
        <translation>噪声门待机</translation>
    </message>
    <message>
        <source>Confirm set to slave mode?</source>
        <translation>确认设置为从模式？</translation>
    </message>
    <message>
        <source>Cannot connect to the control panel and cannot play Bluetooth music!</source>
        <translation>注意：启用从模式后，将不能连接控制面板，且不能播放蓝牙音乐！</translation>
    </message>
    <message>
        <source>High Route</source>
        <translation>高电平路由</translation>
    </message>
    <message>
        <source>Low Route</source>
        <translation>低电平路由</translation>
    </message>
    <message>
        <source>Digit Route</source>
        <translation>数字路由</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>Bluetooth Slave</source>
        <translation>蓝牙从模式</translation>
    </message>
    <message>
        <source>Master Volume</source>
        <translation>总音量</translation>
    </message>
    <message>
        <source>Noise Gate</source>
        <translation>噪声门</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>总音量</translation>
    </message>
    <message>
        <source>Noise gate threshold</source>
        <translation>噪声门阈值</translation>
    </message>
    <message>
        <source>Noise gate time</source>
        <translation>噪声门时间</translation>
    </message>
    <message>
        <source>Frequency Mixing…</source>
        <translation>混频…</translation>
    </message>
</context>
<context>
    <name>LevelMatchDialog</name>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Listening to %1 (%2 of %3)…</source>
        <translation>正在收听 %1（第 %2 个，共 %3 个）…</translation>
    </message>
    <message>
        <source>Every output heard</source>
        <translation>所有输出均已收听</translation>
    </message>
    <message>
        <source>Choose a microphone and an output</source>
        <translation>请选择麦克风和输出</translation>
    </message>
    <message>
        <source>Pick the outputs to match</source>
        <translation>请选择要匹配的输出</translation>
    </message>
    <message>
        <source>%1: heard at %2 dB, volume %3 → %4 dB</source>
        <translation>%1：听到 %2 dB，音量 %3 → %4 dB</translation>
    </message>
    <message>
        <source>level matching</source>
        <translation>电平匹配</translation>
    </message>
    <message>
        <source>Clipping: lower the microphone&apos;s gain or the volume</source>
        <translation>削波：请降低麦克风增益或音量</translation>
    </message>
    <message>
        <source>Match the outputs&apos; levels</source>
        <translation>匹配各输出的电平</translation>
    </message>
    <message>
        <source>Each output picked plays the application&apos;s pink noise alone in turn, and the microphone at the listening position hears its level over its passband. Left and right are brought to the quieter of the two, the subwoofers to the front plus the balance below. The mutes and solos are put back afterwards.</source>
        <translation>所选的每个输出依次单独播放本程序的粉红噪声，聆听位置的麦克风测得其通带内的电平。左右声道调到两者中较低的一个，低音炮调到前声场电平加上下方的平衡值。完成后恢复静音和独奏状态。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Output to the processor</source>
        <translation>送往处理器的输出</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Subwoofer to front</source>
        <translation>低音炮相对前声场</translation>
    </message>
    <message>
        <source>How much louder the subwoofers should be than the front</source>
        <translation>低音炮应比前声场响多少</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>No microphone or output found</source>
        <translation>未找到麦克风或输出</translation>
    </message>
    <message>
        <source>Too quiet: raise the volume or the microphone&apos;s gain</source>
        <translation>声音太小：请提高音量或麦克风增益</translation>
    </message>
</context>
<context>
    <name>LevelRun</name>
    <message>
        <source>The link to the processor dropped; its mutes and solos are put back when it is connected again</source>
        <translation>与处理器的连接已断开；重新连接后将恢复其静音和独奏状态</translation>
    </message>
    <message>
        <source>%1 plays nothing the analyser hears</source>
        <translation>分析仪听不到 %1 的任何声音</translation>
    </message>
</context>
<context>
    <name>LiveAnalyserSession</name>
    <message>
        <source>The audio devices do not take stereo at %1 Hz</source>
        <translation>音频设备不支持 %1 Hz 的立体声</translation>
    </message>
    <message>
        <source>The input could not be opened</source>
        <translation>无法打开输入设备</translation>
    </message>
    <message>
        <source>The output stopped</source>
        <translation>输出已停止</translation>
    </message>
    <message>
        <source>The output could not be opened</source>
        <translation>无法打开输出设备</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The processor&apos;s settings could not be read: %1</source>
        <translation>无法读取处理器参数：%1</translation>
    </message>
    <message>
        <source>The radio refused the connection request. Please connect again.</source>
        <translation>蓝牙拒绝了连接请求，请重新连接。</translation>
    </message>
    <message>
        <source>Settings are still being read from the processor. Close anyway?</source>
        <translation>仍在从处理器读取参数。仍要关闭吗？</translation>
    </message>
    <message>
        <source>Save your changes to a preset file?</source>
        <translation>将修改保存到预设文件吗？</translation>
    </message>
    <message>
        <source>They were made without a processor and are on no processor yet.</source>
        <translation>这些修改是在未连接处理器时做的，尚未写入任何处理器。</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Mode %1 has changes that are not written to the processor.</source>
        <translation>模式%1 有尚未写入处理器的更改。</translation>
    </message>
    <message>
        <source>Write them to Mode %1</source>
        <translation>写入模式%1</translation>
    </message>
    <message>
        <source>Save to a file…</source>
        <translation>保存到文件…</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>仍然关闭</translation>
    </message>
</context>
<context>
    <name>MatchTargetPanel</name>
    <message>
        <source>No fit: %1</source>
        <translation>无法拟合：%1</translation>
    </message>
    <message>
        <source>Error before %1 dB, after %2 dB; %3 bands; largest boost %4 dB</source>
        <translation>误差：之前 %1 dB，之后 %2 dB；%3 个频段；最大提升 %4 dB</translation>
    </message>
    <message>
        <source>automatic EQ on %1</source>
        <translation>%1 的自动均衡</translation>
    </message>
    <message>
        <source>Target: flat at %1 dB</source>
        <translation>目标：平直 %1 dB</translation>
    </message>
    <message>
        <source>Target: %1, raised by %2 dB</source>
        <translation>目标：%1，提高 %2 dB</translation>
    </message>
    <message>
        <source>Follow the crossovers outside the passband</source>
        <translation>通带外跟随分频</translation>
    </message>
    <message>
        <source>Below the high-pass and above the low-pass the target falls with the crossovers</source>
        <translation>在高通以下和低通以上，目标随分频下降</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>The fit&apos;s range: by default between the crossover points, within the measurement</source>
        <translation>拟合范围：默认在分频点之间，且在测量范围内</translation>
    </message>
    <message>
        <source>Largest boost</source>
        <translation>最大提升</translation>
    </message>
    <message>
        <source>The most the bands together may raise any frequency</source>
        <translation>所有频段合计对任一频率的最大提升</translation>
    </message>
    <message>
        <source>Cuts only</source>
        <translation>仅衰减</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>The most bands the fit may use: by default every band the processor offers on this output, within its limit of active bands</source>
        <translation>拟合最多可用的频段数：默认为处理器在此输出上提供的全部频段，不超过其有效频段上限</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Puts the proposed bands on the output as one step of the history</source>
        <translation>将建议的频段应用到输出，作为历史记录中的一步</translation>
    </message>
</context>
<context>
    <name>MeasureDialog</name>
    <message>
        <source>The microphone&apos;s calibration file</source>
        <translation>麦克风校准文件</translation>
    </message>
    <message>
        <source>Calibration files (*.txt *.cal *.frd);;All files (*)</source>
        <translation>校准文件 (*.txt *.cal *.frd);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Calibration not read: %1</source>
        <translation>未读取校准：%1</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Choose a microphone and an output</source>
        <translation>请选择麦克风和输出</translation>
    </message>
    <message>
        <source>Clipping: lower the microphone&apos;s gain or the volume</source>
        <translation>削波：请降低麦克风增益或音量</translation>
    </message>
    <message>
        <source>The take could not be written to %1</source>
        <translation>无法将测量写入 %1</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Output to the processor</source>
        <translation>送往处理器的输出</translation>
    </message>
    <message>
        <source>The input&apos;s right channel is a loopback of this output (times the take)</source>
        <translation>输入的右声道是此输出的环回（用于计时）</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Measures without a calibration file</source>
        <translation>不使用校准文件进行测量</translation>
    </message>
    <message>
        <source>The microphone&apos;s level during the take</source>
        <translation>测量期间麦克风的电平</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>No microphone or output found</source>
        <translation>未找到麦克风或输出</translation>
    </message>
    <message>
        <source>Cancelled; the outputs measured before keep their takes</source>
        <translation>已取消；之前测量的输出保留其结果</translation>
    </message>
    <message>
        <source>Pick the outputs to measure</source>
        <translation>请选择要测量的输出</translation>
    </message>
    <message>
        <source>Measuring %1 (%2 of %3)…</source>
        <translation>正在测量 %1（第 %2 个，共 %3 个）…</translation>
    </message>
    <message>
        <source>Measured: %1</source>
        <translation>已测量：%1</translation>
    </message>
    <message>
        <source>Measure with the microphone</source>
        <translation>用麦克风测量</translation>
    </message>
    <message>
        <source>Each output picked plays alone in turn: a sweep is played on the computer&apos;s output below, which feeds the processor, and recorded with the microphone at the listening position. The mutes and solos are put back afterwards.</source>
        <translation>所选的每个输出依次单独播放：扫频信号从下方连接处理器的电脑输出播放，并由聆听位置的麦克风录制。完成后恢复静音和独奏状态。</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Align…</source>
        <translation>对齐…</translation>
    </message>
    <message>
        <source>The automatic time alignment from the impulses just measured (Delay/Phase)</source>
        <translation>根据刚测得的脉冲自动进行时间对齐（延时/相位）</translation>
    </message>
    <message>
        <source>Match target…</source>
        <translation>匹配目标…</translation>
    </message>
    <message>
        <source>The automatic EQ of the selected output to the target</source>
        <translation>将所选输出自动均衡到目标</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reference output</source>
        <translation>参考输出</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Without a loopback: this output plays a short chirp before and after each sweep, which times the takes so that their arrivals compare, and takes out the microphone&apos;s clock drift</source>
        <translation>无回环时：此输出在每次扫频前后播放一段短促的啁啾信号，用于为各次测量计时以便比较到达时间，并消除麦克风的时钟漂移</translation>
    </message>
</context>
<context>
    <name>MeasurementBar</name>
    <message>
        <source>A measurement program&apos;s text export, one point a line:
frequency in Hz, level in dB, optionally phase in degrees,
separated by spaces, tabs, commas or semicolons:
20.0 78.4 -12.5
1000,82.1
Lines starting with *, # or a letter are skipped; 1 Hz to 100 kHz, any order.</source>
        <translation>测量软件导出的文本，每行一个点：
频率（Hz）、电平（dB），相位（度）可选，
以空格、制表符、逗号或分号分隔：
20.0 78.4 -12.5
1000,82.1
以 *、# 或字母开头的行会被跳过；1 Hz 至 100 kHz，顺序不限。</translation>
    </message>
    <message>
        <source>Load a measurement</source>
        <translation>加载测量</translation>
    </message>
    <message>
        <source>Load a target curve</source>
        <translation>加载目标曲线</translation>
    </message>
    <message>
        <source>Not loaded: %1</source>
        <translation>未加载：%1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Measurements not found or unreadable, skipped: %1</source>
        <translation>测量文件不存在或无法读取，已跳过：%1</translation>
    </message>
    <message>
        <source>Measurement…</source>
        <translation>测量…</translation>
    </message>
    <message>
        <source>Loads a measurement of the selected output and draws it with the result its EQ and crossovers predict.

</source>
        <translation>加载所选输出的测量，并同时绘制加上其 EQ 和分频后的预测结果。

</translation>
    </message>
    <message>
        <source>Load measurement…</source>
        <translation>加载测量…</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>移除测量</translation>
    </message>
    <message>
        <source>Stops drawing the selected output&apos;s measurement and forgets its file</source>
        <translation>不再绘制所选输出的测量，并忘记其文件</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>How much the measurement is smoothed for the display</source>
        <translation>测量曲线显示时的平滑程度</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>1/48 octave</source>
        <translation>1/48 倍频程</translation>
    </message>
    <message>
        <source>1/24 octave</source>
        <translation>1/24 倍频程</translation>
    </message>
    <message>
        <source>1/12 octave</source>
        <translation>1/12 倍频程</translation>
    </message>
    <message>
        <source>1/6 octave</source>
        <translation>1/6 倍频程</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 倍频程</translation>
    </message>
    <message>
        <source>Smooths the measurement over %1</source>
        <translation>按 %1 平滑测量曲线</translation>
    </message>
    <message>
        <source>Draws the measured points as they are</source>
        <translation>按原样绘制测量点</translation>
    </message>
    <message>
        <source>Load target curve…</source>
        <translation>加载目标曲线…</translation>
    </message>
    <message>
        <source>A house curve in dB, in the same form as a measurement:

</source>
        <translation>以 dB 表示的目标（房间）曲线，格式与测量文件相同：

</translation>
    </message>
    <message>
        <source>Flat target</source>
        <translation>平直目标</translation>
    </message>
    <message>
        <source>Makes the target flat at its level again</source>
        <translation>让目标恢复为其电平上的平直线</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Draws the target, dashed: flat at the level beside it, or the target curve loaded raised by that level</source>
        <translation>以虚线绘制目标：在旁边设定的电平上平直，或为已加载的目标曲线加上该电平</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Draws the predicted result minus the target as a thin curve</source>
        <translation>以细线绘制预测结果减去目标的差值</translation>
    </message>
    <message>
        <source>The target&apos;s level in dB on the curve&apos;s scale, where a measurement is drawn with its average at 0 dB; the dashed line can be dragged too</source>
        <translation>目标电平（dB），以曲线的刻度为准；测量曲线以其平均值为 0 dB 绘制；也可拖动虚线</translation>
    </message>
    <message>
        <source>Add a measurement of another position</source>
        <translation>添加另一位置的测量</translation>
    </message>
    <message>
        <source>Add another position…</source>
        <translation>添加另一位置…</translation>
    </message>
    <message>
        <source>Loads one more measurement of the selected output, from another seat or microphone position; the measurements are averaged by power</source>
        <translation>为所选输出再加载一个测量（另一座位或麦克风位置）；各测量按功率平均</translation>
    </message>
    <message>
        <source>Measured with</source>
        <translation>测量时的设置</translation>
    </message>
    <message>
        <source>What the output played while it was measured, so that the prediction does not count its EQ and crossovers twice</source>
        <translation>测量时输出所用的设置，使预测不会重复计入其均衡和分频</translation>
    </message>
    <message>
        <source>This output&apos;s current settings</source>
        <translation>此输出的当前设置</translation>
    </message>
    <message>
        <source>The output&apos;s settings as they were when each measurement was loaded</source>
        <translation>加载每个测量时输出的设置</translation>
    </message>
    <message>
        <source>The output flat</source>
        <translation>输出平直</translation>
    </message>
    <message>
        <source>The output measured with no EQ and no crossovers</source>
        <translation>测量时输出没有均衡也没有分频</translation>
    </message>
    <message>
        <source>Measurements and impulse responses (*.txt *.csv *.frd *.wav);;All files (*)</source>
        <translation>测量与脉冲响应 (*.txt *.csv *.frd *.wav);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Or an impulse response, whose response is taken with its phase: a measurement program&apos;s impulse export, or a mono WAV file whose time zero is its first sample (its timing is only as good as that).</source>
        <translation>也可以是脉冲响应（其响应连同相位一起读取）：测量程序导出的脉冲响应，或以第一个采样点为零时刻的单声道 WAV 文件（时间精度仅限于此）。</translation>
    </message>
    <message>
        <source>Impulse window</source>
        <translation>脉冲窗口</translation>
    </message>
    <message>
        <source>How much of an impulse response after its peak its response is taken from, the ends tapered: a shorter window leaves the cabin&apos;s reflections out, but also the low frequencies (below about one over its length)</source>
        <translation>从脉冲响应峰值之后取多长一段来计算响应（两端渐变）：窗口越短，越能排除车厢反射，但也会失去低频（约低于其长度的倒数）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Long enough for six periods of the lowest frequency the output played when measured, at least 20 ms</source>
        <translation>足以容纳测量时该输出所播放最低频率的六个周期，至少 20 ms</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Reliable down to about %1 Hz</source>
        <translation>可靠至约 %1 Hz</translation>
    </message>
    <message>
        <source>Measure with the microphone…</source>
        <translation>用麦克风测量…</translation>
    </message>
    <message>
        <source>Plays a sweep through the processor and records it with a measurement microphone at the listening position; the take becomes the selected output&apos;s measurement</source>
        <translation>通过处理器播放扫频信号，并用聆听位置的测量麦克风录制；结果成为所选输出的测量</translation>
    </message>
    <message>
        <source>Real-time analyser…</source>
        <translation>实时频谱分析…</translation>
    </message>
    <message>
        <source>Shows what the microphone hears on the curve as it comes, with the application&apos;s pink noise or a source of your own</source>
        <translation>在曲线上实时显示麦克风听到的声音，使用本程序的粉红噪声或您自己的声源</translation>
    </message>
    <message>
        <source>Match levels…</source>
        <translation>匹配电平…</translation>
    </message>
    <message>
        <source>Hears each output alone in pink noise with the microphone and proposes volumes that match left to right and the subwoofers to the front</source>
        <translation>用麦克风在粉红噪声中逐个收听每个输出，并建议使左右一致、低音炮与前声场匹配的音量</translation>
    </message>
</context>
<context>
    <name>MixFragment</name>
    <message>
        <source>frequency mixing</source>
        <translation>混频开关</translation>
    </message>
    <message>
        <source>polarity of %1</source>
        <translation>%1 的相位</translation>
    </message>
    <message>
        <source>Route to</source>
        <translation>路由到</translation>
    </message>
    <message>
        <source>removal of %1 from the mix</source>
        <translation>从混频中移除 %1</translation>
    </message>
    <message>
        <source>Put in slot</source>
        <translation>放入混频槽</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>混频槽 %1</translation>
    </message>
    <message>
        <source>route of %1 to %2</source>
        <translation>%1 路由到 %2</translation>
    </message>
    <message>
        <source>%1 into the mix</source>
        <translation>%1 加入混频</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>MyHomePage</name>
    <message>
        <source>Please select an output file:</source>
        <translation>请选择输出文件：</translation>
    </message>
    <message>
        <source>This file is not a preset or its version is not supported</source>
        <translation>该文件不是预设文件或其版本不受支持</translation>
    </message>
    <message>
        <source>The preset file is damaged</source>
        <translation>预设文件已损坏</translation>
    </message>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>无法保存预设文件：%1</translation>
    </message>
    <message>
        <source>Preset saved</source>
        <translation>预设已保存</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>输入/输出</translation>
    </message>
    <message>
        <source>EQ/Xover</source>
        <translation>EQ/分频</translation>
    </message>
    <message>
        <source>Delay/Phase</source>
        <translation>延时/相位</translation>
    </message>
    <message>
        <source>Atmos</source>
        <translation>全景声</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>High Level</source>
        <translation>高电平</translation>
    </message>
    <message>
        <source>Combiner</source>
        <translation>合频</translation>
    </message>
    <message>
        <source>Low Level</source>
        <translation>低电平</translation>
    </message>
    <message>
        <source>Optical Fiber</source>
        <translation>光纤</translation>
    </message>
    <message>
        <source>Coaxial</source>
        <translation>同轴</translation>
    </message>
    <message>
        <source>WiFi Pair</source>
        <translation>WiFi配对</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>WiFi网络</translation>
    </message>
    <message>
        <source>WiFi Direct</source>
        <translation>WiFi直连</translation>
    </message>
    <message>
        <source>Mode %1</source>
        <translation>模式%1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入DSP</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>Written to Mode %1</source>
        <translation>已写入模式%1</translation>
    </message>
    <message>
        <source>Kept as Mode %1 here; no processor is connected</source>
        <translation>已在本机保存为模式%1；未连接处理器</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>The processor&apos;s input; inputs it does not have are grey</source>
        <translation>处理器的输入源；处理器没有的输入源显示为灰色</translation>
    </message>
    <message>
        <source>The mode the processor plays; modes never written are grey</source>
        <translation>处理器当前播放的模式；从未写入的模式显示为灰色</translation>
    </message>
    <message>
        <source>Import a preset file into the processor</source>
        <translation>将预设文件导入处理器</translation>
    </message>
    <message>
        <source>Save the six modes to a preset file</source>
        <translation>将六个模式保存到预设文件</translation>
    </message>
    <message>
        <source>Write the settings into one of the processor&apos;s modes</source>
        <translation>将当前设置写入处理器的一个模式</translation>
    </message>
    <message>
        <source>Recent presets: import one of the presets read or saved last</source>
        <translation>最近的预设：导入最近读取或保存的预设</translation>
    </message>
    <message>
        <source>Preset loaded — not connected. Connect to send it to the processor.</source>
        <translation>预设已载入 — 未连接。连接后即可发送到处理器。</translation>
    </message>
    <message>
        <source>Mode %1 has changes that are not written to the processor&apos;s slot. Include them in the file?</source>
        <translation>模式%1 有尚未写入处理器该模式的更改。要把它们包含在文件中吗？</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Save without them</source>
        <translation>不包含并保存</translation>
    </message>
    <message>
        <source>Preset saved with the unwritten changes of Mode %1</source>
        <translation>预设已保存，包含模式%1 尚未写入的更改</translation>
    </message>
    <message>
        <source>Preset saved without the unwritten changes of Mode %1</source>
        <translation>预设已保存，不含模式%1 尚未写入的更改</translation>
    </message>
    <message>
        <source>Mode %1 has changes that are not written to its slot</source>
        <translation>模式%1 有尚未写入该模式的更改</translation>
    </message>
</context>
<context>
    <name>NameLengthValidator</name>
    <message>
        <source>A name holds at most 10 letters or digits, or 3 Chinese characters</source>
        <translation>名称最多 10 个字母或数字，或 3 个汉字</translation>
    </message>
</context>
<context>
    <name>OptionButton</name>
    <message>
        <source>Unknown (%1)</source>
        <translation>未知 (%1)</translation>
    </message>
</context>
<context>
    <name>OutputColumns</name>
    <message>
        <source>level of %1 on %2</source>
        <translation>%1 在 %2 上的电平</translation>
    </message>
    <message>
        <source>removal of %1 from %2</source>
        <translation>从 %2 移除 %1</translation>
    </message>
</context>
<context>
    <name>PanoramicPage</name>
    <message>
        <source>4D surround on or off</source>
        <translation>4D环绕开关</translation>
    </message>
    <message>
        <source>surround effect</source>
        <translation>空间效果</translation>
    </message>
    <message>
        <source>surround strength</source>
        <translation>环绕强度</translation>
    </message>
    <message>
        <source>surround gain</source>
        <translation>环绕增益</translation>
    </message>
    <message>
        <source>centre output</source>
        <translation>中置输出</translation>
    </message>
    <message>
        <source>surround output</source>
        <translation>环绕输出</translation>
    </message>
    <message>
        <source>music or movie</source>
        <translation>音乐或电影</translation>
    </message>
    <message>
        <source>surround role of %1</source>
        <translation>%1 的环绕角色</translation>
    </message>
    <message>
        <source>bass enhancement on or off</source>
        <translation>低音增强开关</translation>
    </message>
    <message>
        <source>first bass output</source>
        <translation>第一低音输出</translation>
    </message>
    <message>
        <source>second bass output</source>
        <translation>第二低音输出</translation>
    </message>
    <message>
        <source>bass output</source>
        <translation>低音输出方式</translation>
    </message>
    <message>
        <source>harmonic mode</source>
        <translation>谐波状态</translation>
    </message>
    <message>
        <source>bass strength</source>
        <translation>低频强度</translation>
    </message>
    <message>
        <source>harmonics</source>
        <translation>谐波量</translation>
    </message>
    <message>
        <source>bass limit</source>
        <translation>限幅</translation>
    </message>
    <message>
        <source>bass centre frequency</source>
        <translation>中心频率</translation>
    </message>
    <message>
        <source>bass low-pass</source>
        <translation>低通</translation>
    </message>
    <message>
        <source>bass high-pass</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>4D Surround</source>
        <translation>4D环绕</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>空间效果</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>surround</comment>
        <translation>环绕强度</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Center Off</source>
        <translation>无中置输出</translation>
    </message>
    <message>
        <source>Center On</source>
        <translation>中置输出</translation>
    </message>
    <message>
        <source>Surround Off</source>
        <translation>无环绕输出</translation>
    </message>
    <message>
        <source>Surround On</source>
        <translation>环绕输出</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>Bass R</source>
        <translation>低音右</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Center(40-1000Hz)</source>
        <translation>中心频率(40-1000Hz)</translation>
    </message>
    <message>
        <source>LPF(50-300Hz)</source>
        <translation>低通(50-300Hz)</translation>
    </message>
    <message>
        <source>HPF(30-300Hz)</source>
        <translation>高通(30-300Hz)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Strength</source>
        <comment>bass</comment>
        <translation>低频强度</translation>
    </message>
    <message>
        <source>Harmonic</source>
        <translation>谐波量</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限幅</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Bass L</source>
        <translation>低音左</translation>
    </message>
    <message>
        <source>RADIO</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>电平</translation>
    </message>
</context>
<context>
    <name>PasteDialog</name>
    <message>
        <source>Paste %1 to…</source>
        <translation>将 %1 粘贴到…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>PlacementDialog</name>
    <message>
        <source>Line %1: a filter of type %2 cannot be placed; only peaking (PK) filters can</source>
        <translation>第 %1 行：无法放置 %2 类型的滤波器；只能放置峰值（PK）滤波器</translation>
    </message>
    <message>
        <source>Line %1: not placed, every band the processor offers is taken</source>
        <translation>第 %1 行：未放置，处理器提供的频段已全部占用</translation>
    </message>
    <message>
        <source>Line %1: not placed, the output takes at most %2 active bands</source>
        <translation>第 %1 行：未放置，该输出最多启用 %2 个频段</translation>
    </message>
    <message>
        <source>Line %1: frequency %2 Hz placed as %3 Hz</source>
        <translation>第 %1 行：频率 %2 Hz 放置为 %3 Hz</translation>
    </message>
    <message>
        <source>Line %1: gain %2 dB placed as %3 dB</source>
        <translation>第 %1 行：增益 %2 dB 放置为 %3 dB</translation>
    </message>
    <message>
        <source>Line %1: Q %2 placed as %3</source>
        <translation>第 %1 行：Q 值 %2 放置为 %3</translation>
    </message>
    <message>
        <source>The preamp of %1 dB is not applied: the processor has none; set the output&apos;s level instead</source>
        <translation>未应用 %1 dB 的前级增益：处理器没有此项；请改为调整输出电平</translation>
    </message>
    <message>
        <source>No filter of this list can be placed:</source>
        <translation>此列表中没有可放置的滤波器：</translation>
    </message>
    <message>
        <source>1 filter can be placed, not everything as written:</source>
        <translation>可放置 1 个滤波器，但并非全部按原样：</translation>
    </message>
    <message>
        <source>%1 filters can be placed, not everything as written:</source>
        <translation>可放置 %1 个滤波器，但并非全部按原样：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>1 line that is not a filter was skipped</source>
        <translation>跳过了 1 行非滤波器内容</translation>
    </message>
    <message>
        <source>%1 lines that are not filters were skipped</source>
        <translation>跳过了 %1 行非滤波器内容</translation>
    </message>
    <message>
        <source>Line %1: not placed, the filter has no frequency: %2</source>
        <translation>第 %1 行：未放置，该滤波器没有频率：%2</translation>
    </message>
    <message>
        <source>Line %1: not placed, a value is not a number: %2</source>
        <translation>第 %1 行：未放置，有数值不是数字：%2</translation>
    </message>
    <message>
        <source>1 active band of the output that no filter takes is set to 0 dB</source>
        <translation>该输出中有 1 个已启用且未被滤波器占用的频段将设为 0 dB</translation>
    </message>
    <message>
        <source>%1 active bands of the output that no filter takes are set to 0 dB</source>
        <translation>该输出中有 %1 个已启用且未被滤波器占用的频段将设为 0 dB</translation>
    </message>
    <message>
        <source>1 filter can be placed:</source>
        <translation>可放置 1 个滤波器：</translation>
    </message>
    <message>
        <source>%1 filters can be placed:</source>
        <translation>可放置 %1 个滤波器：</translation>
    </message>
</context>
<context>
    <name>QValueBox</name>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
</context>
<context>
    <name>RemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Channel Rename</source>
        <translation>通道重命名</translation>
    </message>
    <message>
        <source>Input Channel</source>
        <translation>输入通道</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>输出通道</translation>
    </message>
    <message>
        <source>Press Enter to confirm modification</source>
        <translation>按回车确认修改</translation>
    </message>
</context>
<context>
    <name>RoundedCheckButton</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>RouteCaptions</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>RouteFragment</name>
    <message>
        <source>polarity of %1</source>
        <translation>%1 的相位</translation>
    </message>
    <message>
        <source>Route to</source>
        <translation>路由到</translation>
    </message>
    <message>
        <source>route of %1 to %2</source>
        <translation>%1 路由到 %2</translation>
    </message>
</context>
<context>
    <name>SelectModeDialog</name>
    <message>
        <source>Select mode</source>
        <translation>选中模式</translation>
    </message>
    <message>
        <source>Mode %1</source>
        <translation>模式%1</translation>
    </message>
</context>
<context>
    <name>ShortcutHelpDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Import a preset file</source>
        <translation>导入预设文件</translation>
    </message>
    <message>
        <source>Save the six modes to a preset file</source>
        <translation>将六个模式保存到预设文件</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>The five tabs</source>
        <translation>五个标签页</translation>
    </message>
    <message>
        <source>Write the settings into a mode</source>
        <translation>将设置写入一个模式</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>本帮助</translation>
    </message>
    <message>
        <source>EQ page: copy the output&apos;s EQ and crossover</source>
        <translation>EQ 页：复制当前输出的 EQ 和分频</translation>
    </message>
    <message>
        <source>EQ page: paste them to other outputs</source>
        <translation>EQ 页：粘贴到其他输出</translation>
    </message>
    <message>
        <source>EQ page: mirror the output to its partner</source>
        <translation>EQ 页：镜像到配对声道</translation>
    </message>
</context>
<context>
    <name>SweepRun</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The link to the processor dropped; its mutes and solos are put back when it is connected again</source>
        <translation>与处理器的连接已断开；重新连接后将恢复其静音和独奏状态</translation>
    </message>
    <message>
        <source>%1: the audio devices are busy</source>
        <translation>%1：音频设备忙</translation>
    </message>
</context>
<context>
    <name>SweepTake</name>
    <message>
        <source>The input clipped: lower the microphone&apos;s gain or the volume</source>
        <translation>输入削波：请降低麦克风增益或音量</translation>
    </message>
    <message>
        <source>Too close to the noise (%1 dB above it, at least %2 needed): raise the volume</source>
        <translation>与噪声过于接近（高于噪声 %1 dB，至少需要 %2 dB）：请提高音量</translation>
    </message>
    <message>
        <source>The reference output&apos;s chirps were not heard where they were played: is the reference output heard?</source>
        <translation>参考输出的啁啾信号未在播放的位置被听到：参考输出是否能被听到？</translation>
    </message>
    <message>
        <source>The take ended before the reference output&apos;s chirps</source>
        <translation>测量在参考输出的啁啾信号之前结束</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sending stopped after slice %1 of %2: the processor holds part of your settings. Connect again to send them.</source>
        <translation>发送在第 %1 / %2 片后中断：处理器只收到了部分设置。请重新连接以发送。</translation>
    </message>
    <message>
        <source>This processor holds other settings</source>
        <translation>处理器中的设置与本机不同</translation>
    </message>
    <message>
        <source>You changed settings without a processor. Which settings should the processor and the application keep?</source>
        <translation>您在未连接处理器时修改了设置。处理器和本机应保留哪一方的设置？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Use the processor&apos;s settings</source>
        <translation>使用处理器的设置</translation>
    </message>
    <message>
        <source>Send my settings to the processor</source>
        <translation>将我的设置发送到处理器</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Double-click the bar to maximise or restore the window</source>
        <translation>双击标题栏可最大化或还原窗口</translation>
    </message>
</context>
<context>
    <name>TuningDigitBox</name>
    <message>
        <source>Level</source>
        <translation>电平</translation>
    </message>
</context>
<context>
    <name>TypedLimit</name>
    <message>
        <source>%1 limited to %2</source>
        <translation>%1 已限制为 %2</translation>
    </message>
    <message>
        <source>%1 stays %2: “%3” is not a number</source>
        <translation>%1 保持 %2：“%3” 不是数字</translation>
    </message>
    <message>
        <source>%1: “%2” is not a number</source>
        <translation>%1：“%2” 不是数字</translation>
    </message>
</context>
<context>
    <name>ValueComboBox</name>
    <message>
        <source>Unknown (%1)</source>
        <translation>未知 (%1)</translation>
    </message>
</context>
<context>
    <name>VolumeTuningDigitBox</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
</TS>
